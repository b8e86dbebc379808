#pragma once

class QWidget;

// Moves a window without a title bar with the pointer until the left button is
// released, as pressing a title bar would. Call it from a left-button press.
// Where a program may not place its own windows (Wayland) the compositor does
// the move; elsewhere the window follows the pointer by hand, which works with
// any window manager and with none.
void DragWindow(QWidget* window);
