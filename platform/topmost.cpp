#include "platform/topmost.h"

#include <QWidget>
#include <QWindow>

void SetTopMost(QWidget& window, bool topMost)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    // Setting a widget's flags re-creates and hides its window; the flag goes
    // to the window system's window as it stands, and the widget only
    // remembers it for a window made later.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, topMost);
}
