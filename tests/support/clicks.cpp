#include "tests/support/clicks.h"

#include <QTest>

void click(QWidget* control, Qt::MouseButton button)
{
    QTest::mouseClick(control, button, {}, QPoint(4, 4));
}
