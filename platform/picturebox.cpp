/*
 * Paints a background colour, then the pixmap at the client origin, then the sunken bevel over
 * both when there is a border. Turning the border on or off moves the client origin, so each child
 * control is moved again to its own Left and Top.
 */
#include "platform/picturebox.h"

#include <QPainter>

#include "platform/bevels.h"
#include "platform/colors.h"

PictureBox::PictureBox(QWidget* parent, const QString& name)
    : Control(parent), backColor_(colors::ButtonFace)
{
    setObjectName(name);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void PictureBox::setBorder(bool border)
{
    if (border == border_)
        return;
    border_ = border;
    // The children's origin moves with the border.
    for (QObject* child : children()) {
        if (auto* control = qobject_cast<Control*>(child))
            control->Move(control->Left(), control->Top());
    }
    update();
}

QPoint PictureBox::clientOrigin() const
{
    // With a border the origin lies one bevel width in from the top and left edges; without one it
    // is the corner.
    return border_ ? QPoint(bevels::SunkenWidth, bevels::SunkenWidth) : QPoint();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::toQColor(backColor_));
    if (!picture_.isNull())
        painter.drawPixmap(clientOrigin(), picture_);
    if (border_)
        bevels::drawSunken(painter, rect());
}
