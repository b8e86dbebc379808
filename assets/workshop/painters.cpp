#include "assets/workshop/painters.h"

#include <QColor>
#include <QPainter>

QImage paintRuledPaper(const RuledPaper& paper)
{
    const QColor outline(0xA0, 0xA0, 0xA0);
    QImage image(paper.size, QImage::Format_RGB32);
    image.fill(paper.ground);
    QPainter painter(&image);
    for (int y = paper.firstRule; y < paper.size.height() - 1; y += paper.pitch)
        painter.fillRect(1, y, paper.size.width() - 2, 1, paper.rule);
    painter.setPen(outline);
    painter.drawRect(0, 0, paper.size.width() - 1, paper.size.height() - 1);
    return image;
}
