#include "platform/timer.h"

#include <algorithm>

Timer::Timer(QObject* parent, const QString& name, int interval, bool enabled)
    : QObject(parent), interval_(std::max(0, interval)), enabled_(enabled)
{
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
    restart();
}

void Timer::setInterval(int milliseconds)
{
    interval_ = std::max(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
