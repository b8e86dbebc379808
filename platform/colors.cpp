#include "platform/colors.h"

#include <array>

namespace colors {
namespace {

// The classic desktop scheme the windows were drawn against, as 0xRRGGBB.
constexpr std::array<QRgb, 25> SystemColours = {
    0xD4D0C8, // 0 scroll bars
    0x3A6EA5, // 1 desktop
    0x0A246A, // 2 active title bar
    0x808080, // 3 inactive title bar
    0xD4D0C8, // 4 menu bar
    0xFFFFFF, // 5 window background
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 active title bar text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive title bar text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3D dark shadow
    0xD4D0C8, // 22 3D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
};

} // namespace

QColor toQColor(std::uint32_t value)
{
    if ((value & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t index = value & 0x00FFFFFFu;
        return index < SystemColours.size() ? QColor::fromRgb(SystemColours[index])
                                            : QColor(Qt::black);
    }
    const int red = static_cast<int>(value & 0xFF);
    const int green = static_cast<int>((value >> 8) & 0xFF);
    const int blue = static_cast<int>((value >> 16) & 0xFF);
    return QColor(red, green, blue);
}

} // namespace colors
