// Pictures of the blood-type windows.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "assets/workshop/picturetable.h"

namespace {

// The icon on the tab bar: a drop of blood with a highlight, 32 x 32.
QImage paintBloodDrop()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(20, 10, 27, 15, 27, 21);
    drop.cubicTo(27, 27.5, 22, 30.5, 16, 30.5);
    drop.cubicTo(10, 30.5, 5, 27.5, 5, 21);
    drop.cubicTo(5, 15, 12, 10, 16, 2);
    QRadialGradient fill(QPointF(13, 18), 16);
    fill.setColorAt(0, QColor(0xF0, 0x50, 0x5A));
    fill.setColorAt(1, QColor(0xB0, 0x10, 0x24));
    painter.setPen(QPen(QColor(0x80, 0x0C, 0x1C), 1));
    painter.setBrush(fill);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 170));
    painter.drawEllipse(QRectF(10, 17, 4, 7));
    return image;
}

const PictureRows rows = {
    {"bloodtype/drop.png", {32, 32}, Format::Png, paintBloodDrop, Destination::Resource},
};

} // namespace
