#include "controls/captionlabel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QRegularExpression>

#include "platform/label.h"
#include "platform/twips.h"

void sizeLabelToText(Label& label)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const FixedPitchText& text = label.layout();
    const QFontMetrics metrics(text.font());
    const QStringList lines = text.text().split(lineBreak);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const auto height = static_cast<int>(lines.size()) * text.pitch();
    label.setWidth(twips::fromPixels(width));
    label.setHeight(twips::fromPixels(height));
}
