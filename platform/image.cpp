#include "platform/image.h"

#include <QPainter>

#include "platform/twips.h"

Image::Image(QWidget* parent, const QString& name) : Control(parent, Layer::Windowless)
{
    setObjectName(name);
}

void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (!stretch_ && !picture_.isNull()) {
        setWidth(twips::fromPixels(picture_.width()));
        setHeight(twips::fromPixels(picture_.height()));
    }
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}
