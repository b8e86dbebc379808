#pragma once

#include <Qt>

class QWidget;

// A click a few pixels inside a control's top left corner, where even the
// smallest control of the designs (a pair cell of the blood-type grid, nine
// pixels by eight) answers.
void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
