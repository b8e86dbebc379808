#pragma once

class QWidget;

// The mouse capture the designs rely on: while a widget holds it, every mouse
// event of its window goes to that widget, at positions that may lie outside
// it. The capture is lost when the widget is hidden, disabled, blocked by a
// modal window or destroyed, so no grab outlives the widget's ability to answer
// it: a forgotten grab would leave the rest of the program deaf to the mouse.
namespace mousecapture {

// Does nothing for a hidden or disabled widget, which could never give the
// mouse back.
void SetCapture(QWidget* widget);
// Gives the mouse back, whichever widget holds it.
void ReleaseCapture();
// The widget holding the capture, or none.
QWidget* GetCapture();

} // namespace mousecapture
