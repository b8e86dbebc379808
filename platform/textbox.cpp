#include "platform/textbox.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/bevels.h"
#include "platform/colors.h"
#include "platform/fonts.h"

namespace {

// The edit control keeps a pixel of air between its edge and the text.
constexpr int Margin = 1;

} // namespace

TextBox::TextBox(QWidget* parent, const QString& name)
    : Control(parent), foreColor_(colors::WindowText), backColor_(colors::WindowBackground)
{
    setObjectName(name);
    setDesignFont(fonts::defaultFont());
    text_.setWrapping(false);
}

void TextBox::setText(const QString& text)
{
    text_.setText(text);
    update();
}

void TextBox::setMultiLine(bool multiLine)
{
    multiLine_ = multiLine;
    text_.setWrapping(multiLine);
    update();
}

void TextBox::setForeColor(std::uint32_t colour)
{
    foreColor_ = colour;
    update();
}

void TextBox::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void TextBox::setBorder(bool border)
{
    border_ = border;
    geometryApplied();
    update();
}

void TextBox::setDesignFont(const QFont& font)
{
    setFont(font);
    text_.setFont(font);
    update();
}

QRect TextBox::textArea() const
{
    const int inset = (border_ ? bevels::SunkenWidth : 0) + Margin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), colors::toQColor(backColor_));
    painter.setClipRect(textArea());
    text_.paint(painter, textArea(), event->rect(), colors::toQColor(foreColor_),
                FixedPitchText::Align::Left);
    painter.setClipping(false);
    if (border_)
        bevels::drawSunken(painter, rect());
}

void TextBox::geometryApplied()
{
    text_.setWidth(textArea().width());
}
