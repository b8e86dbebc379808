#include "platform/sessionbus.h"

#include <system_error>

#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

constexpr char AddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
constexpr char NoBus[] = "disabled:";

// Where the bus library looks, in its order: the address given (an empty one
// counts as none), the bus of the user's session, then a launcher, from the
// folder it was built for and along the search path.
bool aSessionBusCanBeFound()
{
    if (!qEnvironmentVariableIsEmpty(AddressVariable))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QFile::decodeName(runtime + "/bus")))
        return true;
    return QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable() ||
           !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

} // namespace

void ForgoTheSessionBusWhereNoneCanBeFound()
{
    if (!aSessionBusCanBeFound())
        qputenv(AddressVariable, NoBus);
}

SessionBusAhead::SessionBusAhead()
{
    if (qgetenv(AddressVariable) == NoBus)
        return;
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
