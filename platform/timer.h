#pragma once

#include <QObject>
#include <QTimer>

// A designed timer: it ticks every Interval milliseconds while it is enabled.
// An interval of 0 stops it without disabling it; setting an interval starts
// the count afresh.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(QObject* parent, const QString& name, int interval = 0, bool enabled = true);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTicking() const { return timer_.isActive(); }

signals:
    // The designed "Timer" event; a signal cannot share the class's name.
    void Tick();

private:
    void restart();

    QTimer timer_;
    int interval_;
    bool enabled_;
};
