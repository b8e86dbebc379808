#pragma once

#include <cstdint>

#include <QPixmap>

#include "platform/control.h"

// A container with a background colour and a picture at its top-left corner;
// the controls inside it are placed from the inner edge of its border and cut
// off at its edges.
class PictureBox : public Control {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent, const QString& name = {});

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    bool hasBorder() const { return border_; }
    void setBorder(bool border);

protected:
    QPoint clientOrigin() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    std::uint32_t backColor_;
    bool border_ = true;
};
