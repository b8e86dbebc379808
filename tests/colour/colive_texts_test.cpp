#include <QString>

#include <gtest/gtest.h>

#include "colour/colive_texts.h"
#include "tests/support/printers.h"

namespace {

// Each colour button's paragraph: its length with the four leading blanks and
// how it opens, blanks included.
struct ColourText {
    int button;
    int length;
    const char* opening;
};

const ColourText ColourTexts[] = {
    {1, 105, "    灰色象征宁静、沉着、平静和中庸，"},
    {2, 151, "    白色象征纯洁、脱俗、神圣、清新，"},
    {3, 73, "    紫色象征高雅、温馨、神秘、幽默，"},
    {4, 116, "    蓝色象征深远、理智、诚实、专心，"},
    {5, 86, "    粉红色象征典雅、可爱、浪漫、关心，"},
    {6, 110, "    绿色象征安闲、舒适、平衡、生机，"},
    {7, 155, "    黄色， 象征快活、开朗、亮丽、强壮，"},
    {8, 116, "    红色象征激烈、欢喜、活力、兴奋，"},
    {9, 86, "    棕色象征和谐、稳重、朴素、谦虚，"},
};

} // namespace

TEST(ColiveTexts, TheRestTextIsTheIntroduction)
{
    EXPECT_EQ(colive_texts::restText(),
              QStringLiteral("    色彩理论与室内设计居室装修，不同的颜色有不同的效果。"));
    EXPECT_EQ(colive_texts::restText().size(), 30);
}

TEST(ColiveTexts, EachColourHasItsParagraph)
{
    ASSERT_EQ(std::size(ColourTexts), std::size_t(colive_texts::ColourCount));
    for (const ColourText& row : ColourTexts) {
        SCOPED_TRACE(::testing::Message() << "x" << row.button);
        const QString text = colive_texts::colourText(row.button);
        EXPECT_EQ(text.size(), row.length);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(row.opening)));
        EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')));
        EXPECT_TRUE(text.endsWith(QStringLiteral("。")));
    }
}

TEST(ColiveTexts, YellowKeepsItsBlanksAfterTheFirstFullStops)
{
    const QString yellow = colive_texts::colourText(7);
    const QStringList sentences = yellow.split(QStringLiteral("。"));
    ASSERT_GE(sentences.size(), 5); // four or more full stops, the last one closing the text
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(sentences[i].startsWith(QLatin1Char(' '))) << "after full stop " << i;
    for (qsizetype i = 4; i < sentences.size(); ++i)
        EXPECT_FALSE(sentences[i].startsWith(QLatin1Char(' '))) << "after full stop " << i;
    EXPECT_EQ(yellow.count(QLatin1Char(' ')), 4 + 1 + 3);
}

TEST(ColiveTexts, NumbersOutsideTheButtonsGiveNoText)
{
    for (int button : {-1, 0, colive_texts::ColourCount + 1})
        EXPECT_TRUE(colive_texts::colourText(button).isEmpty()) << button;
}
