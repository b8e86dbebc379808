#pragma once

#include "platform/control.h"

class Timer;

// What the command and option buttons share. They hold no mouse capture, so
// they notice the pointer's leaving by polling it: Timer1 ticks every 10 ms,
// and once the pointer is outside it stops, MouseOut is raised and the
// button goes back to its idle look. They also raise the designed key events.
// Their mouse coordinates are pixels, and the second press of a double click
// does nothing: no MouseDown, no DblClick, and its release is no second Click.
class LeaveWatchedButton : public Control {
    Q_OBJECT

public:
    Timer* Timer1;

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseOut();

protected:
    // watching: whether the leave watch runs from the start, before any move.
    LeaveWatchedButton(QWidget* parent, const QString& name, bool watching);

    // Every move starts the watch; one already running keeps its count.
    void watchLeave();
    // The button's idle look, shown once the pointer has left it.
    virtual void onLeave() = 0;

    void onDoubleClick(int button, int shift, float x, float y) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Timer1_Timer();
};
