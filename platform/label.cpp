#include "platform/label.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/colors.h"
#include "platform/fonts.h"

Label::Label(QWidget* parent, const QString& name)
    : Control(parent, Layer::Windowless), foreColor_(colors::ButtonText),
      backColor_(colors::ButtonFace)
{
    setObjectName(name);
    setDesignFont(fonts::defaultFont());
}

void Label::setCaption(const QString& caption)
{
    text_.setText(caption);
    update();
}

void Label::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    update();
}

void Label::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void Label::setBackStyle(BackStyle style)
{
    backStyle_ = style;
    update();
}

void Label::setAlignment(Align alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setDesignFont(const QFont& font)
{
    setFont(font);
    text_.setFont(font);
    update();
}

void Label::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (backStyle_ == BackStyle::Opaque)
        painter.fillRect(event->rect(), colors::toQColor(backColor_));
    text_.paint(painter, textArea(), event->rect(), colors::toQColor(foreColor_), alignment_);
}

void Label::geometryApplied()
{
    text_.setWidth(textArea().width());
}
