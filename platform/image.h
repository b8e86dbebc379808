#pragma once

#include <QPixmap>
#include <QString>

#include "platform/control.h"

// A picture drawn on its container. Unless stretched, the image takes the size
// of each picture it is given.
class Image : public Control {
    Q_OBJECT

public:
    explicit Image(QWidget* parent, const QString& name = {});

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // Free text for the program's own use.
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    QString tag_;
};
