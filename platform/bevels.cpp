#include "platform/bevels.h"

#include <QPainter>
#include <QRect>

#include "platform/colors.h"

namespace bevels {
namespace {

void drawPair(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void drawSunken(QPainter& painter, const QRect& outer)
{
    painter.save();
    drawPair(painter, outer, colors::toQColor(colors::ButtonShadow),
             colors::toQColor(colors::ButtonHighlight));
    drawPair(painter, outer.adjusted(1, 1, -1, -1), colors::toQColor(colors::DarkShadow3D),
             colors::toQColor(colors::Light3D));
    painter.restore();
}

void drawEtched(QPainter& painter, const QRect& outer)
{
    painter.save();
    painter.setPen(colors::toQColor(colors::ButtonShadow));
    painter.drawRect(outer.adjusted(0, 0, -2, -2));
    painter.setPen(colors::toQColor(colors::ButtonHighlight));
    painter.drawRect(outer.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace bevels
