// The message windows' backgrounds.

#include <QColor>
#include <QPainter>

#include "assets/workshop/painters.h"

namespace {

// Near-white paper with a faint ruling and a thin outline, the same for every
// message window, exactly the size of the window's client area.
QImage paintMessagePaper(int width, int height)
{
    constexpr int rulePitch = 4;
    const QColor paper(0xFC, 0xFC, 0xFC);
    const QColor rule(0xF0, 0xF0, 0xF0);
    const QColor outline(0xA0, 0xA0, 0xA0);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    for (int y = rulePitch - 1; y < height - 1; y += rulePitch)
        painter.fillRect(1, y, width - 2, 1, rule);
    painter.setPen(outline);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

} // namespace

QImage paintMsgBackground()
{
    return paintMessagePaper(264, 98);
}

QImage paintMsgmidBackground()
{
    return paintMessagePaper(369, 227);
}

QImage paintMsgmid2Background()
{
    return paintMessagePaper(276, 169);
}

QImage paintMsgbigBackground()
{
    return paintMessagePaper(465, 263);
}

QImage paintMsgpicBackground()
{
    return paintMessagePaper(415, 275);
}
