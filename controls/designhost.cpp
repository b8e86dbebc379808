/*
 * Takes the font from the control's top window, or the default font when unparented.
 */
#include "controls/designhost.h"

#include <QWidget>

#include "platform/fonts.h"

DesignHost DesignHost::of(const QWidget& control)
{
    const QWidget* window = control.parentWidget() ? control.window() : nullptr;
    return {window ? window->font() : fonts::defaultFont(), control.objectName()};
}
