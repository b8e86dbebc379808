#include <iterator>

#include <QString>

#include <gtest/gtest.h>

#include "colour/cocha_texts.h"
#include "tests/support/printers.h"

namespace {

// Each colour button's reading: the colour it speaks of, the length of its
// text with the four leading blanks and how the text opens after them.
struct ColourReading {
    int button;
    const char* colour;
    int length;
    const char* opening;
};

const ColourReading Readings[] = {
    {1, "黑色", 205, "黑色是一层保护色。"}, {2, "白色", 185, "在偏爱白色的人心里，"},
    {3, "紫色", 195, "紫色由热烈的红和"},   {4, "蓝色", 196, "偏爱蓝色的人重情义、"},
    {5, "粉色", 180, "无论多大年纪，"},     {6, "绿色", 179, "绿色是草木的颜色，"},
    {7, "黄色", 188, "偏爱黄色的人像阳光"}, {8, "红色", 190, "红色让人想到火，"},
};

} // namespace

TEST(CochaTexts, TheRestLineAsksForAColourInOneShortLine)
{
    const QString line = cocha_texts::restLine();
    EXPECT_EQ(line.size(), 13);
    EXPECT_TRUE(line.endsWith(QStringLiteral("颜色")));
    EXPECT_FALSE(line.startsWith(QLatin1Char(' ')));
}

TEST(CochaTexts, EachColourHasItsHeadingAndReading)
{
    ASSERT_EQ(std::size(Readings), std::size_t(cocha_texts::ColourCount));
    for (const ColourReading& row : Readings) {
        SCOPED_TRACE(::testing::Message() << "x" << row.button);
        const QString colour = QString::fromUtf8(row.colour);
        const cocha_texts::Reading reading = cocha_texts::colourReading(row.button);
        EXPECT_EQ(reading.heading, QStringLiteral("偏爱%1的人").arg(colour));
        // Long enough to say something of the person, short enough for the
        // picture, which fails to paint a reading it cannot hold.
        EXPECT_EQ(reading.text.size(), row.length);
        EXPECT_GE(reading.text.size(), 150);
        EXPECT_LE(reading.text.size(), 260);
        EXPECT_TRUE(
            reading.text.startsWith(QStringLiteral("    ") + QString::fromUtf8(row.opening)));
        EXPECT_TRUE(reading.text.endsWith(QStringLiteral("。")));
        EXPECT_FALSE(reading.text.contains(QLatin1Char('\n')) ||
                     reading.text.contains(QLatin1Char('\r')));
    }
}

// A reading under another colour's button, as a section numbered wrongly
// would put it, speaks of that other colour.
TEST(CochaTexts, EachReadingSpeaksOfItsOwnColourAlone)
{
    for (const ColourReading& row : Readings) {
        SCOPED_TRACE(::testing::Message() << "x" << row.button);
        const QString text = cocha_texts::colourReading(row.button).text;
        for (const ColourReading& other : Readings) {
            EXPECT_EQ(text.contains(QString::fromUtf8(other.colour)), other.button == row.button)
                << other.colour;
        }
    }
}

TEST(CochaTexts, NumbersOutsideTheButtonsGiveNoReading)
{
    for (int button : {-1, 0, cocha_texts::ColourCount + 1}) {
        const cocha_texts::Reading reading = cocha_texts::colourReading(button);
        EXPECT_TRUE(reading.heading.isEmpty() && reading.text.isEmpty()) << button;
    }
}
