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
    // The margin stands before the text, above and to the left; a line may
    // run up to the border on the right, so a line exactly as wide as the box
    // (a rule of underscores) keeps to one line.
    const int border = border_ ? bevels::SunkenWidth : 0;
    return rect().adjusted(border + Margin, border + Margin, -border, -border);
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
