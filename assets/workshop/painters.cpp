#include "assets/workshop/painters.h"

#include <QColor>
#include <QPainter>

QImage paintMainBackground()
{
    constexpr int width = 534;
    constexpr int height = 360;
    // The menu bar covers rows 8..30; the ruling starts below it so no line
    // runs through its captions, and keeps the same pitch down to the bottom.
    constexpr int firstRule = 40;
    constexpr int rulePitch = 20;
    const QColor paper(0xFF, 0xFF, 0xFF);
    const QColor rule(0xE6, 0xE6, 0xE6);
    const QColor outline(0xA0, 0xA0, 0xA0);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    for (int y = firstRule; y < height - 1; y += rulePitch)
        painter.fillRect(1, y, width - 2, 1, rule);
    painter.setPen(outline);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}
