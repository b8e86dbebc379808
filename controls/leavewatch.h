#pragma once

class QWidget;

// The test the command and option buttons' leave timers make on every tick:
// whether the pointer is outside the control. The column and row just past
// the control's right and bottom edge still count as inside.
bool pointerOutside(const QWidget& control);
