/*
 * Tests the conversion of stored colour codes to QColor and of twips to pixels. Plain design
 * values keep red in the low byte and blue in the high byte. Codes with the top bit set pick
 * shades from a fixed table of system colours. The named constants must equal those codes and give
 * the same shades. The last test checks how twips round to whole pixels at 15 twips per pixel.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

#include "platform/twips.h"

TEST(Colors, DesignValuesAndSystemColours)
{
    // Each raw value reads as 0xBBGGRR, so 0xFF8080 becomes red 0x80, green 0x80 and blue 0xFF.
    // The last two rows reach into the system table by index.
    const struct {
        std::uint32_t value;
        QColor expected;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)}, // blue sits in the high byte
        {0xFF8080, QColor(0x80, 0x80, 0xFF)},
        {0x00FFFF, QColor(255, 255, 0)},
        {0xC0E0FF, QColor(0xFF, 0xE0, 0xC0)},
        {colors::WindowBackground, QColor(255, 255, 255)},
        {colors::WindowText, QColor(0, 0, 0)},
        {colors::ButtonText, QColor(0, 0, 0)},
        {colors::ButtonFace, QColor(0xD4, 0xD0, 0xC8)},
        {0x80000009, QColor(255, 255, 255)},
        {0x800000FF, QColor(0, 0, 0)}, // beyond the table: black rather than garbage
    };
    // std::hex makes a failure print the code as it is written in the table above.
    for (const auto& c : cases)
        EXPECT_EQ(colors::toQColor(c.value), c.expected) << std::hex << c.value;
}

// The names stand for the codes the designs store and for the fixed table's
// shades, so a window that names a colour shows what the raw code showed.
TEST(Colors, SystemColoursByName)
{
    const struct {
        std::uint32_t name;
        std::uint32_t code;
        QColor shade;
    } cases[] = {
        {colors::ScrollBars, 0x80000000, QColor(0xD4, 0xD0, 0xC8)},
        {colors::Desktop, 0x80000001, QColor(0x3A, 0x6E, 0xA5)},
        {colors::ActiveTitleBar, 0x80000002, QColor(0x0A, 0x24, 0x6A)},
        {colors::InactiveTitleBar, 0x80000003, QColor(0x80, 0x80, 0x80)},
        {colors::MenuBar, 0x80000004, QColor(0xD4, 0xD0, 0xC8)},
        {colors::WindowBackground, 0x80000005, QColor(0xFF, 0xFF, 0xFF)},
        {colors::WindowFrame, 0x80000006, QColor(0, 0, 0)},
        {colors::MenuText, 0x80000007, QColor(0, 0, 0)},
        {colors::WindowText, 0x80000008, QColor(0, 0, 0)},
        {colors::ActiveTitleBarText, 0x80000009, QColor(0xFF, 0xFF, 0xFF)},
        {colors::ActiveBorder, 0x8000000A, QColor(0xD4, 0xD0, 0xC8)},
        {colors::InactiveBorder, 0x8000000B, QColor(0xD4, 0xD0, 0xC8)},
        {colors::ApplicationWorkspace, 0x8000000C, QColor(0x80, 0x80, 0x80)},
        {colors::Highlight, 0x8000000D, QColor(0x0A, 0x24, 0x6A)},
        {colors::HighlightText, 0x8000000E, QColor(0xFF, 0xFF, 0xFF)},
        {colors::ButtonFace, 0x8000000F, QColor(0xD4, 0xD0, 0xC8)},
        {colors::ButtonShadow, 0x80000010, QColor(0x80, 0x80, 0x80)},
        {colors::GrayText, 0x80000011, QColor(0x80, 0x80, 0x80)},
        {colors::ButtonText, 0x80000012, QColor(0, 0, 0)},
        {colors::InactiveTitleBarText, 0x80000013, QColor(0xD4, 0xD0, 0xC8)},
        {colors::ButtonHighlight, 0x80000014, QColor(0xFF, 0xFF, 0xFF)},
        {colors::DarkShadow3D, 0x80000015, QColor(0x40, 0x40, 0x40)},
        {colors::Light3D, 0x80000016, QColor(0xD4, 0xD0, 0xC8)},
        {colors::InfoText, 0x80000017, QColor(0, 0, 0)},
        {colors::InfoBackground, 0x80000018, QColor(0xFF, 0xFF, 0xE1)},
    };
    for (const auto& c : cases) {
        // Checking the constant's value first shows whether a wrong shade comes from the name or
        // from the table.
        EXPECT_EQ(c.name, c.code) << std::hex << c.code;
        EXPECT_EQ(colors::toQColor(c.name), c.shade) << std::hex << c.code;
    }
}

TEST(Colors, DesignColoursByName)
{
    const struct {
        std::uint32_t name;
        QColor shade;
    } cases[] = {
        {colors::Black, QColor(0, 0, 0)},
        {colors::White, QColor(0xFF, 0xFF, 0xFF)},
        {colors::DarkGrey, QColor(0x40, 0x40, 0x40)},
        {colors::Grey, QColor(0x80, 0x80, 0x80)},
        {colors::Silver, QColor(0xC0, 0xC0, 0xC0)},
        {colors::LightGrey, QColor(0xE0, 0xE0, 0xE0)},
        {colors::Red, QColor(0xFF, 0, 0)},
        {colors::Green, QColor(0, 0xC0, 0)},
        {colors::Blue, QColor(0, 0, 0xFF)},
        {colors::Yellow, QColor(0xFF, 0xFF, 0)},
        {colors::PaleYellow, QColor(0xFF, 0xFF, 0x80)},
        {colors::LightOrange, QColor(0xFF, 0xC0, 0x80)},
        {colors::Peach, QColor(0xFF, 0xE0, 0xC0)},
        {colors::Pink, QColor(0xFF, 0x80, 0xFF)},
        {colors::Lavender, QColor(0xC0, 0xC0, 0xFF)},
        {colors::Periwinkle, QColor(0x80, 0x80, 0xFF)},
        {colors::DisabledCaption, QColor(0xA1, 0xA1, 0x92)},
    };
    // QColor equality covers every channel, so each name must give exactly the listed shade.
    for (const auto& c : cases)
        EXPECT_EQ(colors::toQColor(c.name), c.shade) << std::hex << c.name;
}

TEST(Twips, RoundToTheNearestPixel)
{
    // At 15 twips per pixel, 8010 gives 534 and 5400 gives 360 exactly. 7 is 0.47 px and rounds to
    // 0, while 8 is 0.53 px and rounds to 1. -188.6 is -12.57 px and rounds to -13.
    const struct {
        float twips;
        int pixels;
    } cases[] = {{8010, 534}, {5400, 360}, {15, 1}, {7, 0}, {8, 1}, {-188.6f, -13}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(twips::toPixels(c.twips), c.pixels) << c.twips;
    // The reverse conversion gives 12 × 15 = 180 twips, unrounded, as a float.
    EXPECT_FLOAT_EQ(twips::fromPixels(12), 180);
}
