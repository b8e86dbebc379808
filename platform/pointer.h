#pragma once

#include <functional>

#include <QPoint>

class QWidget;

// Where the mouse pointer is, as the hover tracking of the skinned buttons
// polls it. Tests cannot move a real pointer on the offscreen platform, so the
// source can be replaced.
namespace pointer {

// The pointer's position in screen pixels.
QPoint GetCursorPos();
// A screen position in the client pixels of `widget`.
QPoint ScreenToClient(const QWidget& widget, QPoint screen);

// Replaces the real pointer with `source` until restoreSource().
void overrideSource(std::function<QPoint()> source);
void restoreSource();

} // namespace pointer
