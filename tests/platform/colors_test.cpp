#include "platform/colors.h"

#include <gtest/gtest.h>

#include "platform/twips.h"

TEST(Colors, DesignValuesAndSystemColours)
{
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
    for (const auto& c : cases)
        EXPECT_EQ(colors::toQColor(c.value), c.expected) << std::hex << c.value;
}

TEST(Twips, RoundToTheNearestPixel)
{
    const struct {
        float twips;
        int pixels;
    } cases[] = {{8010, 534}, {5400, 360}, {15, 1}, {7, 0}, {8, 1}, {-188.6f, -13}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(twips::toPixels(c.twips), c.pixels) << c.twips;
    EXPECT_FLOAT_EQ(twips::fromPixels(12), 180);
}
