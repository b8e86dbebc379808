#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include "platform/control.h"

// One picture of an animation and how long it shows before the next.
struct PictureFrame {
    QPixmap picture;
    int delayMs = 0;
};

// The frames of a picture: one for a still picture, every frame with its
// delay for an animated one, none for a picture that cannot be read. A
// picture compiled into the program is read once per process and shared.
QList<PictureFrame> ReadPictureResource(const QString& resource);

// A still picture compiled into the program; a null pixmap if there is none.
QPixmap CompiledInPicture(const QString& resource);

// A picture drawn on its container. Unless stretched, the image takes the size
// of each picture it is given. An animated picture plays its frames in turn,
// for ever, while the image is on screen.
class Image : public Control {
    Q_OBJECT

public:
    explicit Image(QWidget* parent, const QString& name = {});

    // The still picture, or the first frame of an animated one.
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // The picture with all its frames; a still picture is one frame. Copying
    // a picture from image to image copies these.
    const QList<PictureFrame>& Frames() const { return frames_; }
    void setFrames(const QList<PictureFrame>& frames);
    // The frame on screen now.
    int shownFrame() const { return shown_; }
    void setStretch(bool stretch);
    // Free text for the program's own use.
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void playFrame(int frame);

    QPixmap picture_;
    QList<PictureFrame> frames_;
    int shown_ = 0;
    QTimer nextFrame_;
    bool stretch_ = false;
    QString tag_;
};
