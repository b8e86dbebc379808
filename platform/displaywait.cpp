#include "platform/displaywait.h"

#include <chrono>
#include <thread>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QtGlobal>

namespace {

bool drawsOnX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           (platform.isEmpty() || platform.startsWith("xcb"));
}

bool displayTakesAConnection()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

void WaitForDisplay(int timeoutMs)
{
    if (!drawsOnX11())
        return;
    const QDeadlineTimer deadline(timeoutMs);
    while (!displayTakesAConnection() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
