#include "platform/flashcontrol.h"

FlashControl::FlashControl(QWidget* parent, const QString& name) : Control(parent)
{
    setObjectName(name);
}

void FlashControl::setMovie(const QString& path)
{
    movie_ = path;
    loadMovie(path);
}
