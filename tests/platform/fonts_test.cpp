#include "platform/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

const QStringList ChineseFonts = {
    QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN"),
    QStringLiteral("AR PL KaitiM GB"), QStringLiteral("AR PL UKai CN"),
    QStringLiteral("WenQuanYi Zen Hei")};

// The family that draws the character at `index` of the text, and how wide.
struct Drawn {
    QString family;
    qreal advance;
};

Drawn drawnAt(const QString& text, qsizetype index, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(int(index), 1);
    if (runs.isEmpty() || runs[0].glyphIndexes().isEmpty())
        return {QStringLiteral("(nothing)"), 0};
    const QRawFont raw = runs[0].rawFont();
    return {raw.familyName(), raw.advancesForGlyphIndexes(runs[0].glyphIndexes())[0].x()};
}

} // namespace

TEST(Fonts, DesignedPointsBecomePixelsAt96Dpi)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {{9, 12}, {10.5, 14}, {8, 11}, {12, 16}, {14, 19}};
    for (const auto& c : cases) {
        EXPECT_EQ(fonts::pixelSizeForPoints(c.points), c.pixels) << c.points;
        EXPECT_EQ(fonts::designFont(fonts::Song, c.points).pixelSize(), c.pixels);
    }
}

TEST(Fonts, DesignedFamiliesDrawChineseWithAnInstalledChineseFont)
{
    const QString text = QStringLiteral("宋体楷体，“引号”……——、：·");
    for (const QString& family : {fonts::Song, fonts::Kai}) {
        const QFont font = fonts::designFont(family, 9);
        for (qsizetype i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(QString(text[i]).toStdString());
            const Drawn drawn = drawnAt(text, i, font);
            EXPECT_TRUE(ChineseFonts.contains(drawn.family, Qt::CaseInsensitive))
                << drawn.family.toStdString();
            // The Chinese marks stay full-width, as in the designed fonts.
            EXPECT_EQ(drawn.advance, 12);
        }
    }
    EXPECT_EQ(drawnAt(QStringLiteral("宋"), 0, fonts::designFont(fonts::Song, 9)).family.toLower(),
              QStringLiteral("ar pl sungtil gb"));
}

// Our texts hold a few ideographs the Song font lacks (啰 in a profile text,
// 黃 in the astrology article). They come from a face of just those, at the
// full width; falling back to the whole Ming collection for them cost more
// memory than all the pictures.
TEST(Fonts, SongDrawsTheIdeographsItsFontLacksFromTheMingFace)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const QString text = QStringLiteral("啰嗦黃宝");
    for (const qsizetype i : {0, 2}) {
        const Drawn drawn = drawnAt(text, i, font);
        EXPECT_EQ(drawn.family.toLower(), fonts::MingFace.toLower());
        EXPECT_EQ(drawn.advance, 12);
    }
    for (const qsizetype i : {1, 3})
        EXPECT_EQ(drawnAt(text, i, font).family.toLower(), QStringLiteral("ar pl sungtil gb"));
}

// Where the designs' GBK text indented with the byte pair A3 A0, ours keeps
// the private-use character it decodes to; a collection that has a glyph of
// its own there drew an ideograph before the paragraph. It is a full-width
// blank, the same glyph as U+3000.
TEST(Fonts, TheGbkIndentationCharacterIsAFullWidthBlank)
{
    const QFont font = fonts::designFont(fonts::Song, 9);
    const QString indented = QStringLiteral("\uE5E5\uE5E5自然");
    const Drawn drawn = drawnAt(indented, 0, font);
    EXPECT_EQ(drawn.family.toLower(), fonts::MingFace.toLower());
    EXPECT_EQ(drawn.advance, 12);
    QTextLayout layout(indented, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QGlyphRun run = layout.glyphRuns(0, 1).value(0);
    EXPECT_EQ(run.glyphIndexes(), run.rawFont().glyphIndexesForString(QStringLiteral("\u3000")));
}

// The Chinese fonts here drew Latin capitals at 12 pixels malformed: "M" as
// "H", "W" as "D", "*" as a tiny "^". Latin text has a face of its own, whose
// glyphs keep the designed half-width advance, and the line keeps the height
// and baseline of the Chinese font.
TEST(Fonts, DesignedFamiliesDrawLatinTextWithHalfWidthLatinGlyphs)
{
    QString ascii;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        ascii += QChar(c);
    const struct {
        QString family;
        double points;
        QString chinese;
    } cases[] = {{fonts::Song, 9, QStringLiteral("AR PL SungtiL GB")},
                 {fonts::Song, 10.5, QStringLiteral("AR PL SungtiL GB")},
                 {fonts::Kai, 9, QStringLiteral("AR PL KaitiM GB")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family.toStdString() << " " << c.points);
        const QFont font = fonts::designFont(c.family, c.points);
        const int half = font.pixelSize() / 2;
        for (qsizetype i = 0; i < ascii.size(); ++i) {
            const Drawn drawn = drawnAt(ascii, i, font);
            EXPECT_EQ(drawn.family.toLower(), fonts::LatinFace.toLower())
                << QString(ascii[i]).toStdString();
            EXPECT_EQ(drawn.advance, half) << QString(ascii[i]).toStdString();
        }
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("Mp3 DEMO WMV*")), 13 * half);

        QFont chinese = font;
        chinese.setFamilies({c.chinese});
        const QFontMetrics expected(chinese);
        const QFontMetrics metrics(font);
        EXPECT_EQ(metrics.ascent(), expected.ascent());
        EXPECT_EQ(metrics.descent(), expected.descent());
        EXPECT_EQ(metrics.height(), expected.height());
    }
}
