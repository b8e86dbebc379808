#include "platform/smartnetxpbutton.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "platform/colors.h"
#include "platform/fonts.h"

SmartNetXpButton::SmartNetXpButton(QWidget* parent, int index, QString caption, const Look& look)
    : Control(parent), index_(index), caption_(std::move(caption)), look_(look)
{
    setObjectName(QStringLiteral("SmartNetXpButton1"));
    setFont(fonts::designFont(fonts::Song, 9));
}

void SmartNetXpButton::setItemEnabled(bool enabled)
{
    itemEnabled_ = enabled;
    if (!enabled)
        hover_ = pushed_ = false;
    update();
}

void SmartNetXpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    const bool lit = itemEnabled_ && hover_;
    std::uint32_t face = look_.backcolor;
    if (lit)
        face = pushed_ ? look_.backcolorpush : look_.backcolorpop;
    painter.fillRect(all, colors::toQColor(face));
    if (lit) {
        // A lit entry stands out by its edge and a one-pixel shadow below and right.
        painter.setPen(colors::toQColor(look_.shadowcolor));
        painter.drawLine(all.bottomLeft() + QPoint(1, 0), all.bottomRight());
        painter.drawLine(all.topRight() + QPoint(0, 1), all.bottomRight());
        painter.setPen(colors::toQColor(look_.edgecolor));
        painter.drawRect(all.adjusted(0, 0, -2, -2));
    }
    const QRect text = all.adjusted(look_.captionoffsetleft, look_.captionoffsettop,
                                    -look_.captionoffsetright, -look_.captionoffsetbottom);
    painter.setFont(font());
    painter.setPen(itemEnabled_ ? QColor(Qt::black) : colors::toQColor(colors::GrayText));
    const int shift = lit && pushed_ ? 1 : 0;
    painter.drawText(text.translated(shift, shift), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void SmartNetXpButton::enterEvent(QEnterEvent* event)
{
    hover_ = true;
    update();
    Control::enterEvent(event);
}

void SmartNetXpButton::leaveEvent(QEvent* event)
{
    hover_ = pushed_ = false;
    update();
    Control::leaveEvent(event);
}

void SmartNetXpButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (itemEnabled_ && event->button() == Qt::LeftButton) {
        pushed_ = true;
        update();
    }
}

void SmartNetXpButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool chosen = itemEnabled_ && pushed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    pushed_ = false;
    update();
    if (chosen)
        emit ItemClick(index_);
}
