#pragma once

#include "platform/image.h"

// An image button of a companion bar: a plain image whose looks are pictures
// copied from hidden picture holders. Like the bars' images always did, it
// counts a click of the right button as a click; a disabled one hears no
// mouse at all.
class ImageButton : public Image {
    Q_OBJECT

public:
    ImageButton(QWidget* parent, const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool rightPressed_ = false;
};

// An image button of a bar at its place, 210 x 180 twips, with its tooltip.
ImageButton* addImageButton(QWidget* bar, const QString& name, float left, float top,
                            const QString& toolTip);

// A hidden image that only holds a picture for the buttons to copy. The
// holders lie in a row below the bar's visible area, slot by slot.
Image* addPictureHolder(QWidget* bar, const QString& name, const QString& picture, int slot);

// The button takes the holder's picture.
void showHolder(Image& button, const Image& holder);

// The button takes the holder's picture and is enabled or disabled.
void setButton(Image& button, const Image& holder, bool enabled);
