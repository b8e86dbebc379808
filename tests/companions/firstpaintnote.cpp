#include "tests/companions/firstpaintnote.h"

#include <utility>

#include <QEvent>
#include <QWidget>

FirstPaintNote::FirstPaintNote(QWidget& window, std::function<void()> note) : note_(std::move(note))
{
    window.installEventFilter(this);
}

bool FirstPaintNote::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        painted_ = true;
        note_();
    }
    return false;
}
