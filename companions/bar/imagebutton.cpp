/*
 * Implements the bars' image buttons, which count a right click as a click, and the helpers that
 * place buttons and their hidden picture holders and copy a holder's picture onto a button.
 */
#include "companions/bar/imagebutton.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

ImageButton::ImageButton(QWidget* parent, const QString& name) : Image(parent, name) {}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        rightPressed_ = true;
    Image::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A right click counts only when the right press began on this button and the release falls
    // inside it.
    const bool rightClick = event->button() == Qt::RightButton && rightPressed_ &&
                            rect().contains(event->position().toPoint());
    // Cleared on every right release, inside or outside, so the next right click needs a fresh
    // press.
    if (event->button() == Qt::RightButton)
        rightPressed_ = false;
    // The release's handler may end the program and take the button with it.
    const QPointer<ImageButton> self(this);
    Image::mouseReleaseEvent(event);
    if (rightClick && self)
        emit Click();
}

ImageButton* addImageButton(QWidget* bar, const QString& name, float left, float top,
                            const QString& toolTip)
{
    auto* button = new ImageButton(bar, name);
    button->Move(left, top, 210, 180);
    button->setToolTip(toolTip);
    return button;
}

Image* addPictureHolder(QWidget* bar, const QString& name, const QString& picture, int slot)
{
    constexpr float HolderTop = 1200;
    constexpr float HolderPitch = 240;
    auto* holder = new Image(bar, name);
    holder->setPicture(CompiledInPicture(picture));
    // Holders sit side by side from the left: slot 3, for example, lies at 720 twips, 1200 twips
    // down.
    holder->Move(HolderPitch * float(slot), HolderTop);
    return holder;
}

void showHolder(Image& button, const Image& holder)
{
    button.setPicture(holder.Picture());
}

void setButton(Image& button, const Image& holder, bool enabled)
{
    showHolder(button, holder);
    button.setEnabled(enabled);
}
