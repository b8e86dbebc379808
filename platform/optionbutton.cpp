/*
 * Draws a round mark with a caption, and keeps at most one chosen option among the direct children
 * of one parent widget. Choosing one clears its siblings before Click is raised. A click reaches
 * setValue through onClick, so a click and a written true take the same path.
 */
#include "platform/optionbutton.h"

#include <QPainter>
#include <QPointer>

#include "platform/colors.h"
#include "platform/fonts.h"

namespace {

constexpr int MarkSize = 12;
constexpr int CaptionGap = 4;

} // namespace

OptionButton::OptionButton(QWidget* parent, const QString& name)
    : Control(parent), foreColor_(colors::ButtonText), backColor_(colors::ButtonFace)
{
    setObjectName(name);
    setFont(fonts::defaultFont());
}

void OptionButton::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void OptionButton::setValue(bool value)
{
    // Writing the value already held does nothing, so a click on the chosen option raises no
    // Click.
    if (value == value_)
        return;
    value_ = value;
    update();
    // Clearing raises nothing; only choosing goes on to clear the siblings and raise Click.
    if (!value)
        return;
    // The others of the container go first, then the handler hears of it.
    if (QWidget* container = parentWidget()) {
        for (OptionButton* other :
             container->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A sibling that was chosen is set to false and returns before reaching this loop, so
            // the clearing goes no deeper.
            if (other != this)
                other->setValue(false);
        }
    }
    emit Click();
}

void OptionButton::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    update();
}

void OptionButton::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void OptionButton::onClick()
{
    setValue(true);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::toQColor(backColor_));
    painter.setRenderHint(QPainter::Antialiasing);
    // The 12-pixel mark is centred vertically, with half-pixel offsets for the antialiased
    // outline: on a button 20 pixels high its box starts at y 4.5.
    const QRectF mark(0.5, (height() - MarkSize) / 2.0 + 0.5, MarkSize - 1, MarkSize - 1);
    painter.setPen(colors::toQColor(colors::ButtonShadow));
    painter.setBrush(isEnabled() ? Qt::white : colors::toQColor(colors::ButtonFace));
    painter.drawEllipse(mark);
    if (value_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(mark.center(), 2.0, 2.0);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colors::toQColor(isEnabled() ? foreColor_ : colors::GrayText));
    // The caption starts 16 pixels in, past the mark and the gap.
    painter.drawText(rect().adjusted(MarkSize + CaptionGap, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
}
