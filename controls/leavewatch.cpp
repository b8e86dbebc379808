/*
 * Maps the cursor's screen position into the control and tests it against its bounds.
 */
#include "controls/leavewatch.h"

#include <QWidget>

#include "platform/pointer.h"

bool pointerOutside(const QWidget& control)
{
    const QPoint at = pointer::ScreenToClient(control, pointer::GetCursorPos());
    return at.x() < 0 || at.y() < 0 || at.x() > control.width() || at.y() > control.height();
}
