#include "platform/sessionbus.h"

#include <QDBusConnection>

SessionBusAhead::SessionBusAhead() : connecting_([] { QDBusConnection::sessionBus(); }) {}

SessionBusAhead::~SessionBusAhead()
{
    connecting_.join();
}
