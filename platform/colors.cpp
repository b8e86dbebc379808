#include "platform/colors.h"

#include <cstddef>

namespace colors {
namespace {

// The classic desktop scheme the windows were drawn against, as 0xRRGGBB.
struct SystemColour {
    std::uint32_t name;
    QRgb rgb;
};
constexpr SystemColour SystemColours[] = {
    {ScrollBars, 0xD4D0C8},
    {Desktop, 0x3A6EA5},
    {ActiveTitleBar, 0x0A246A},
    {InactiveTitleBar, 0x808080},
    {MenuBar, 0xD4D0C8},
    {WindowBackground, 0xFFFFFF},
    {WindowFrame, 0x000000},
    {MenuText, 0x000000},
    {WindowText, 0x000000},
    {ActiveTitleBarText, 0xFFFFFF},
    {ActiveBorder, 0xD4D0C8},
    {InactiveBorder, 0xD4D0C8},
    {ApplicationWorkspace, 0x808080},
    {Highlight, 0x0A246A},
    {HighlightText, 0xFFFFFF},
    {ButtonFace, 0xD4D0C8},
    {ButtonShadow, 0x808080},
    {GrayText, 0x808080},
    {ButtonText, 0x000000},
    {InactiveTitleBarText, 0xD4D0C8},
    {ButtonHighlight, 0xFFFFFF},
    {DarkShadow3D, 0x404040},
    {Light3D, 0xD4D0C8},
    {InfoText, 0x000000},
    {InfoBackground, 0xFFFFE1},
};

// A row's place is the index its name carries.
constexpr bool rowsInIndexOrder()
{
    for (std::size_t i = 0; i < std::size(SystemColours); ++i) {
        if (SystemColours[i].name != (0x80000000u | i))
            return false;
    }
    return true;
}
static_assert(rowsInIndexOrder());

} // namespace

QColor toQColor(std::uint32_t value)
{
    if ((value & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t index = value & 0x00FFFFFFu;
        return index < std::size(SystemColours) ? QColor::fromRgb(SystemColours[index].rgb)
                                                : QColor(Qt::black);
    }
    const int red = static_cast<int>(value & 0xFF);
    const int green = static_cast<int>((value >> 8) & 0xFF);
    const int blue = static_cast<int>((value >> 16) & 0xFF);
    return QColor(red, green, blue);
}

} // namespace colors
