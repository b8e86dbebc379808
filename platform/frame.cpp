#include "platform/frame.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/bevels.h"
#include "platform/colors.h"
#include "platform/fonts.h"

Frame::Frame(QWidget* parent, const QString& name)
    : Control(parent), foreColor_(colors::ButtonText), backColor_(colors::ButtonFace)
{
    setObjectName(name);
    setFont(fonts::defaultFont());
}

void Frame::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Frame::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    update();
}

void Frame::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void Frame::setBorder(bool border)
{
    border_ = border;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::toQColor(backColor_));
    if (!border_)
        return;
    const QFontMetrics metrics(font());
    // A caption sits on the top line, which drops to the middle of its text.
    const int lineTop = caption_.isEmpty() ? 0 : metrics.height() / 2;
    bevels::drawEtched(painter, rect().adjusted(0, lineTop, 0, 0));
    if (!caption_.isEmpty()) {
        const QRect captionRect(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
        painter.fillRect(captionRect, colors::toQColor(backColor_));
        painter.setPen(colors::toQColor(foreColor_));
        painter.drawText(captionRect, Qt::AlignCenter, caption_);
    }
}
