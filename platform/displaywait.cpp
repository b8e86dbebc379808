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

} // namespace

DisplayWait::DisplayWait(int timeoutMs)
{
    if (!drawsOnX11())
        return;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) == 0 || deadline.hasExpired())
            return;
        xcb_disconnect(connection_);
        connection_ = nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

DisplayWait::~DisplayWait()
{
    // Also frees a connection that failed, as xcb asks.
    if (connection_)
        xcb_disconnect(connection_);
}
