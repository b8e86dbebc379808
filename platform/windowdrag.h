#pragma once

class QWidget;

// Moves a window without a title bar with the pointer until the left button is
// released, as pressing a title bar would. Call it from a left-button press.
// The window manager does the move where it offers one; elsewhere the window
// follows the pointer by hand.
void DragWindow(QWidget* window);
