#include "platform/fixedpitchtext.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/printers.h"

namespace {

FixedPitchText layoutOf(const QString& text, int width)
{
    FixedPitchText layout;
    layout.setFont(fonts::designFont(fonts::Song, 9));
    layout.setWidth(width);
    layout.setText(text);
    return layout;
}

} // namespace

TEST(FixedPitchText, PitchIsTheFontsPixelSize)
{
    const auto layout = layoutOf(QStringLiteral("一\r\n二\r\n三"), 200);
    EXPECT_EQ(layout.pitch(), 12);
    EXPECT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.height(), 36);
}

TEST(FixedPitchText, BreaksAtEveryKindOfLineEnd)
{
    const auto layout = layoutOf(QStringLiteral("a\r\nb\nc\rd\r\n\r\ne"), 200);
    EXPECT_EQ(layout.lines(), (QStringList{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(layoutOf(QString(), 200).lineCount(), 0);
}

TEST(FixedPitchText, ChineseWrapsAtTheWidthAndKeepsIndentation)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const int cell = QFontMetrics(font).horizontalAdvance(QStringLiteral("字"));
    const QString paragraph = QStringLiteral("    ") + QString(25, QChar(0x5B57));
    const auto layout = layoutOf(paragraph, cell * 10);
    ASSERT_GE(layout.lineCount(), 3);
    EXPECT_TRUE(layout.lines().first().startsWith(QStringLiteral("    ")));
    QString joined;
    for (const QString& line : layout.lines()) {
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), cell * 10) << line.toStdString();
        joined += line;
    }
    EXPECT_EQ(joined, paragraph); // nothing lost or doubled at the breaks
}

TEST(FixedPitchText, LatinWordsMoveWholeAndOverlongWordsBreak)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Kerrowin Message"));
    const auto words = layoutOf(QStringLiteral("The Kerrowin Message"), width);
    // The blank before a soft break stays at the end of its line, unseen.
    EXPECT_EQ(words.lines(), (QStringList{"The Kerrowin ", "Message"}));

    const auto longWord = layoutOf(QString(60, QLatin1Char('x')), 60);
    ASSERT_GT(longWord.lineCount(), 1);
    EXPECT_EQ(longWord.lines().join(QString()), QString(60, QLatin1Char('x')));
}

TEST(FixedPitchText, ZeroWidthStillEnds)
{
    const auto layout = layoutOf(QStringLiteral("字字 ab"), 0);
    EXPECT_EQ(layout.lines().join(QString()).remove(QLatin1Char(' ')), QStringLiteral("字字ab"));
}

TEST(FixedPitchText, PunctuationNeverOpensALine)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const int cell = QFontMetrics(font).horizontalAdvance(QStringLiteral("字"));
    // Ten characters fill the line exactly; the full stop would open the next one.
    const QString text = QString(10, QChar(0x5B57)) + QStringLiteral("。后");
    const auto layout = layoutOf(text, cell * 10);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.lines()[0], QString(9, QChar(0x5B57)));
    EXPECT_EQ(layout.lines()[1], QStringLiteral("字。后"));
}

TEST(FixedPitchText, PrivateIndentationShowsAsAFullWidthBlank)
{
    const QString text = QString(2, QChar(0xE5E5)) + QStringLiteral("自然型");
    const auto layout = layoutOf(text, 200);
    EXPECT_EQ(layout.text(), text); // the text itself is kept as given
    EXPECT_EQ(layout.lines(), QStringList{QString(2, QChar(0x3000)) + QStringLiteral("自然型")});
}
