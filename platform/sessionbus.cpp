#include "platform/sessionbus.h"

#include <system_error>

#include <QDBusConnection>

SessionBusAhead::SessionBusAhead()
{
    // Where no thread can be had, the showing connects as it always would.
    try {
        connecting_ = std::thread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
    }
}

SessionBusAhead::~SessionBusAhead()
{
    if (connecting_.joinable())
        connecting_.join();
}
