/*
 * Sets each button up for pixel coordinates, move tracking and keyboard focus, and owns the leave
 * timer whose ticks poll the pointer. The first tick that finds the pointer outside stops the
 * timer, raises MouseOut, then calls the subclass's idle look. Key presses raise KeyDown and, for
 * character keys, KeyPress.
 */
#include "controls/leavewatchedbutton.h"

#include <QKeyEvent>
#include <QPointer>

#include "platform/keycodes.h"
#include "platform/pointer.h"
#include "platform/timer.h"

namespace {

// The tick interval handed to Timer1; it sets how soon a leave is noticed.
constexpr int kLeaveWatchInterval = 10;

// The test every tick makes: whether the pointer is outside the button. The
// column and row just past its right and bottom edge still count as inside.
bool pointerOutside(const QWidget& control)
{
    const QPoint at = pointer::ScreenToClient(control, pointer::GetCursorPos());
    return at.x() < 0 || at.y() < 0 || at.x() > control.width() || at.y() > control.height();
}

} // namespace

LeaveWatchedButton::LeaveWatchedButton(QWidget* parent, const QString& name, bool watching)
    : Control(parent)
{
    setObjectName(name);
    setMouseScale(Scale::Pixels);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    Timer1 = new Timer(this, QStringLiteral("Timer1"), kLeaveWatchInterval, watching);
    connect(Timer1, &Timer::Tick, this, &LeaveWatchedButton::Timer1_Timer);
}

void LeaveWatchedButton::watchLeave()
{
    if (!Timer1->Enabled())
        Timer1->setEnabled(true);
}

void LeaveWatchedButton::Timer1_Timer()
{
    if (!pointerOutside(*this))
        return;
    // Stopping before the signal means a handler that restarts the watch is not undone by this
    // tick.
    Timer1->setEnabled(false);
    // A MouseOut handler may destroy the button; the guarded pointer is then null and onLeave is
    // skipped.
    const QPointer<LeaveWatchedButton> self(this);
    emit MouseOut();
    if (self)
        onLeave();
}

void LeaveWatchedButton::onDoubleClick(int, int, float, float) {}

void LeaveWatchedButton::keyPressEvent(QKeyEvent* event)
{
    // Accepting keeps the key from reaching the parent widget.
    event->accept();
    const QPointer<LeaveWatchedButton> self(this);
    emit KeyDown(keycodes::keyCode(*event), shiftCode(event->modifiers()));
    // keyAscii is 0 for keys without a character, which raise only KeyDown.
    const int ascii = keycodes::keyAscii(*event);
    if (self && ascii != 0)
        emit KeyPress(ascii);
}

void LeaveWatchedButton::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // A held key repeats KeyDown but gives a single KeyUp, on the real release.
    if (!event->isAutoRepeat())
        emit KeyUp(keycodes::keyCode(*event), shiftCode(event->modifiers()));
}
