#pragma once

#include <functional>

#include <QColor>
#include <QImage>

class QWidget;

// What the tests of real movies read of the picture a widget shows.

QImage grabOf(QWidget& widget);
// Polls until the condition holds or the deadline has passed.
bool waitUntil(const std::function<bool()>& condition, int deadlineMs);
// Waits until the widget shows something other than `before`.
bool waitForChange(QWidget& widget, const QImage& before, int deadlineMs);
// Whether some pixel of the image has the colour, give or take the rounding
// of the renderer.
bool showsColour(const QImage& image, QColor colour);
