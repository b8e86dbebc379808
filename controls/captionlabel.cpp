/*
 * Measures a label's caption in its layout's font and stores the size in twips: the widest line
 * gives the width, and the line count times the fixed pitch gives the height.
 */
#include "controls/captionlabel.h"

#include <algorithm>

#include <QFontMetrics>

#include "platform/label.h"
#include "platform/twips.h"

void sizeLabelToText(Label& label)
{
    const FixedPitchText& text = label.layout();
    const QFontMetrics metrics(text.font());
    const QList<QStringView> lines = paragraphsOf(text.text());
    // Starting at 0 makes a caption of empty lines zero wide.
    int width = 0;
    for (const QStringView line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.toString()));
    const auto height = static_cast<int>(lines.size()) * text.pitch();
    label.setWidth(twips::fromPixels(width));
    label.setHeight(twips::fromPixels(height));
}
