/*
 * Keeps the last command word before the subclass carries it out, and turns a negative update
 * interval into 0 before the subclass hears of it.
 */
#include "platform/mediacontrol.h"

#include <algorithm>

MediaControl::MediaControl(QObject* parent) : QObject(parent) {}

void MediaControl::setCommand(const QString& command)
{
    command_ = command;
    carryOut(command);
}

void MediaControl::setUpdateInterval(int milliseconds)
{
    updateInterval_ = std::max(0, milliseconds);
    updateIntervalChanged();
}
