/*
 * Sizes a label to its caption: width from the font's advance, height from one layout pitch, both
 * in twips.
 */
#include "companions/bar/autosize.h"

#include <QFontMetrics>

#include "platform/label.h"
#include "platform/twips.h"

void AutoSize(Label& label)
{
    const QFontMetrics metrics(label.font());
    label.setWidth(twips::fromPixels(metrics.horizontalAdvance(label.Caption())));
    label.setHeight(twips::fromPixels(label.layout().pitch()));
}
