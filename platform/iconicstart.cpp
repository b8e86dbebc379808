#include "platform/iconicstart.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QWidget>

#include "platform/x11connection.h"

namespace {

// WM_HINTS as ICCCM lays it out: nine 32-bit fields, flags first.
constexpr std::size_t kHintFields = 9;
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::size_t kInitialState = 2;
constexpr std::uint32_t kNormalState = 1;

} // namespace

void ClearIconicStart(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window.windowHandle())
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintFields),
        nullptr);
    if (!reply)
        return;
    std::array<std::uint32_t, kHintFields> hints{};
    const int length = xcb_get_property_value_length(reply);
    if (reply->format == 32 && length >= int((kInitialState + 1) * sizeof(std::uint32_t))) {
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<std::size_t>(std::size_t(length), sizeof hints));
        if ((hints[0] & kStateHint) && hints[kInitialState] != kNormalState) {
            hints[kInitialState] = kNormalState;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS,
                                XCB_ATOM_WM_HINTS, 32, kHintFields, hints.data());
            xcb_flush(connection);
        }
    }
    std::free(reply);
}
