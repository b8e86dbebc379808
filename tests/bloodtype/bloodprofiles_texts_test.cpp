/*
 * Checks the character, love, emotion and life texts that bloodprofiles_texts gives for each blood
 * type against a table of designed shapes, and checks the per-type frame titles and heights. Each
 * Shape holds a lambda that fetches its text, the exact text before and after the body, the
 * separator between paragraphs, and the indent, length and opening of each paragraph.
 * HaveTheirDesignedShapes strips the text before and after, splits the rest on the separator and
 * walks the pieces in step with the table. The last test expects empty texts and a zeroed Frames
 * for numbers outside 1 to 4.
 */
#include <functional>

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "bloodtype/bloodprofiles_texts.h"
#include "tests/support/printers.h"

// The texts' shapes; that each is whole in its box is checked on the window
// itself (bla_test.cpp).
namespace bp = bloodprofiles_texts;

namespace {

// A single line break, used in texts whose paragraphs follow one another on the next line.
const QString Break = QStringLiteral("\r\n");
// Two breaks in a row give an empty line. As a join it keeps paragraphs a blank line apart, and
// such a text would split into empty pieces on Break alone.
const QString EmptyLine = QStringLiteral("\r\n\r\n");
const QString Blanks4 = QStringLiteral("    ");
const QString Blanks5 = QStringLiteral("     ");
// U+3000, the ideographic space, which some paragraphs use for indentation instead of ASCII
// blanks.
const QChar Ideographic(0x3000);
// Emotion paragraphs start with one ideographic space and one ASCII blank.
const QString EmotionIndent = QString(Ideographic) + QLatin1Char(' ');
// The indent of a life paragraph depends on its position: the first uses four blanks, the next
// three start with ideographic spaces, and the fifth, used only by O, returns to four blanks.
const QString LifeIndents[] = {Blanks4, QString(Ideographic) + QStringLiteral("  "),
                               QString(2, Ideographic), QString(2, Ideographic), Blanks4};

// One paragraph: its indentation, its length with it, and how it opens after it.
struct Paragraph {
    // The exact leading characters; the check also requires that no further blank follows them.
    QString indent;
    // The paragraph length in UTF-16 units, indent included.
    int length;
    // The characters expected right after the indent; only a prefix, not the whole paragraph.
    QString opening;
};

// A text: what stands before its first paragraph, what joins two paragraphs,
// what follows the last, the paragraphs and the whole length.
struct Shape {
    // The label shown by SCOPED_TRACE when a check for this shape fails.
    const char* name;
    // Wraps the function under test so one loop can check all four kinds of text.
    std::function<QString()> text;
    // The exact text before the first paragraph, including the heading and its break or breaks.
    QString before;
    QString join;
    // The exact text after the last paragraph; empty means the text must end on the last paragraph
    // itself.
    QString after;
    QList<Paragraph> paragraphs;
    // The whole length: for character A, the 7-blank heading of 8 characters plus EmptyLine gives
    // 19, then 27 + 4 + 26 gives 76.
    int total;
};

// Gives every paragraph the same indent; each row is a length and an opening.
QList<Paragraph> indented(const QString& indent, const QList<QPair<int, QString>>& rows)
{
    QList<Paragraph> paragraphs;
    for (const auto& [length, opening] : rows)
        paragraphs.append({indent, length, opening});
    return paragraphs;
}

// Like indented, but the i-th row takes LifeIndents[i], so the indent follows the paragraph's
// position.
QList<Paragraph> lifeParagraphs(const QList<QPair<int, QString>>& rows)
{
    QList<Paragraph> paragraphs;
    for (qsizetype i = 0; i < rows.size(); ++i)
        paragraphs.append({LifeIndents[i], rows[i].first, rows[i].second});
    return paragraphs;
}

// One heading each for love and emotion, shared by all four types and differing only in leading
// blanks.
const QString LoveHeading = QStringLiteral("          爱情观");
const QString EmotionHeading = QStringLiteral("              感情分析");

const QList<Shape>& shapes()
{
    // Built on the first call and kept for the run. Totals add up from the parts: life A has 2 for
    // the leading break, 56+59+77+34 = 226 for the paragraphs, three joins of 4 and a trailing
    // break of 2, giving 242.
    static const QList<Shape> table = {
        {"character A",
         [] { return bp::characterText(1); },
         QStringLiteral("       善解人意的A血型") + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks5, {{27, QStringLiteral("性格较温和，行动规矩，具")},
                            {26, QStringLiteral("感情丰富，诚实谦虚，但优")}}),
         76},
        {"character B",
         [] { return bp::characterText(2); },
         QStringLiteral("      平易近人的B血型") + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks4, {{197, QStringLiteral("为人正直，是不会说谎的老")}}),
         215},
        {"character AB",
         [] { return bp::characterText(3); },
         QStringLiteral("       感觉敏锐的AB血型") + Break,
         Break,
         {},
         indented(Blanks4, {{95, QStringLiteral("兼具A型与B型的特质，做")},
                            {57, QStringLiteral("AB型的人是不讲人情，不")},
                            {90, QStringLiteral("AB型待人接物既有其很和")}}),
         264},
        {"character O",
         [] { return bp::characterText(4); },
         QStringLiteral("       意志坚定的O血型") + Break,
         Break,
         {},
         indented(Blanks4, {{77, QStringLiteral("乐观豪爽，性格明朗外向，")},
                            {46, QStringLiteral("求知心最切，好奇心最大，")},
                            {82, QStringLiteral("O型人是一个有魄力、有实")},
                            {38, QStringLiteral("O型人对于任何事物都有强")}}),
         266},

        {"love A",
         [] { return bp::loveText(1); },
         LoveHeading + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks4, {{56, QStringLiteral("对慎重的Ａ型人来说，绝不")},
                            {40, QStringLiteral("Ａ型的女性，非常地在意他")},
                            {38, QStringLiteral("Ａ型的女性通常较喜欢那些")}}),
         159},
        {"love B",
         [] { return bp::loveText(2); },
         LoveHeading + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks4, {{81, QStringLiteral("愈活跃的人越是无法忍受独")},
                            {68, QStringLiteral("Ｂ型的女性并不喜欢在公开")}}),
         170},
        {"love AB",
         [] { return bp::loveText(3); },
         LoveHeading + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks4, {{74, QStringLiteral("ＡＢ型的人喜欢与一群知心")},
                            {35, QStringLiteral("如果自己的男友能喜欢自己")},
                            {23, QStringLiteral("与ＡＢ型的人约会最好在品")}}),
         157},
        {"love O",
         [] { return bp::loveText(4); },
         LoveHeading + EmptyLine,
         EmptyLine,
         {},
         indented(Blanks4, {{75, QStringLiteral("Ｏ型的人喜欢事先要排好自")},
                            {67, QStringLiteral("对Ｏ型的人而言，朋友的情")}}),
         163},

        {"emotion A",
         [] { return bp::emotionText(1); },
         EmotionHeading + Break,
         Break,
         {},
         indented(EmotionIndent, {{116, QStringLiteral("无须费神便可舒畅胸怀的人")}}),
         136},
        {"emotion B",
         [] { return bp::emotionText(2); },
         EmotionHeading + Break,
         Break,
         {},
         indented(EmotionIndent, {{87, QStringLiteral("要是拙笨的赠送，不如与他")}}),
         107},
        {"emotion AB",
         [] { return bp::emotionText(3); },
         EmotionHeading + Break,
         Break,
         {},
         indented(EmotionIndent, {{121, QStringLiteral("要与AB血型人亲近的妙诀")}}),
         141},
        {"emotion O",
         [] { return bp::emotionText(4); },
         EmotionHeading + Break,
         Break,
         {},
         indented(EmotionIndent, {{68, QStringLiteral("Ｏ血型是罗曼蒂克又有强烈")}}),
         88},

        {"life A", [] { return bp::lifeText(1); }, Break, EmptyLine, Break,
         lifeParagraphs({{56, QStringLiteral("A型的人很注意细节小事，")},
                         {59, QStringLiteral("A型的人很喜欢动物，也很")},
                         {77, QStringLiteral("A型的人是“笑口常开”型")},
                         {34, QStringLiteral("A型人对于不守时间的人通")}}),
         242},
        {"life B", [] { return bp::lifeText(2); }, Break, EmptyLine, Break,
         lifeParagraphs({{63, QStringLiteral("B型的人想到哪里就做到哪")},
                         {34, QStringLiteral("B型的人很喜欢和动物们玩")},
                         {171, QStringLiteral("B型的人只要遇到好笑的事")},
                         {68, QStringLiteral("在守时观念上，B型人可说")}}),
         352},
        {"life AB", [] { return bp::lifeText(3); }, Break, EmptyLine, Break,
         lifeParagraphs({{54, QStringLiteral("AB型的人做起家事来，干")},
                         {67, QStringLiteral("AB型的人，在饲养宠物方")},
                         {72, QStringLiteral("AB型的人通常不会高声大")},
                         {28, QStringLiteral("AB型人十分注重守时观念")}}),
         237},
        // Four of O's openings write the type with the digit 0.
        {"life O",
         [] { return bp::lifeText(4); },
         Break,
         EmptyLine,
         {},
         lifeParagraphs({{102, QStringLiteral("0型的人比较大而化之，他")},
                         {39, QStringLiteral("0型的人也喜欢饲养小动物")},
                         {100, QStringLiteral("O型的人遇到可笑的事通常")},
                         {66, QStringLiteral("在守时观念上，0型人较不")},
                         {70, QStringLiteral("0型人单独行动时，通常会")}}),
         395},
    };
    return table;
}

// Either kind of blank; used to prove the designed indent covers all the leading blanks of a
// paragraph.
bool isIndentation(QChar c)
{
    return c == QLatin1Char(' ') || c == Ideographic;
}

} // namespace

TEST(BloodProfileTexts, HaveTheirDesignedShapes)
{
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        // Fetched once per shape so every check looks at the same string.
        const QString text = shape.text();
        EXPECT_EQ(text.size(), shape.total);
        // These assertions stop the shape here, because the body slice below relies on both the
        // opening and the closing text being present.
        ASSERT_TRUE(text.startsWith(shape.before));
        ASSERT_TRUE(text.endsWith(shape.after));
        // The last paragraph must not run into a break the text was not
        // designed to end with.
        if (shape.after.isEmpty()) {
            EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
        }
        const QString body =
            text.mid(shape.before.size(), text.size() - shape.before.size() - shape.after.size());
        // split keeps empty pieces, so a doubled join or a join at either end shows up as an extra
        // paragraph and fails the count.
        const QStringList paragraphs = body.split(shape.join);
        ASSERT_EQ(paragraphs.size(), shape.paragraphs.size());
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "paragraph " << i + 1);
            const QString& paragraph = paragraphs[i];
            const Paragraph& designed = shape.paragraphs[i];
            EXPECT_EQ(paragraph.size(), designed.length);
            EXPECT_FALSE(paragraph.contains(QLatin1Char('\n')));
            EXPECT_TRUE(paragraph.startsWith(designed.indent));
            const QString rest = paragraph.mid(designed.indent.size());
            // The indent must be exactly the designed one: the next character may be neither an
            // ASCII blank nor an ideographic space.
            EXPECT_FALSE(rest.isEmpty() || isIndentation(rest.front()));
            EXPECT_TRUE(rest.startsWith(designed.opening)) << rest.toStdString();
            // The paragraph must not end in a trailing blank.
            EXPECT_FALSE(paragraph.endsWith(QLatin1Char(' ')));
        }
    }
}

TEST(BloodProfileTexts, EachTypeHasItsFramesAndHeights)
{
    struct Row {
        int type;
        const char* character;
        const char* love;
        const char* life;
        // Heights are compared as plain numbers; their unit is not interpreted here.
        int loveHeight;
        int lifeHeight;
    };
    const Row rows[] = {
        {1, "A型性格特征", "A型爱情观", "A型血生活观", 2000, 4000},
        {2, "B型性格特征", "B型爱情观", "B型血生活观", 1700, 5500},
        {3, "AB型性格特征", "AB型爱情观", "AB型血生活观", 1980, 4000},
        {4, "O型性格特征", "O型爱情观", "O型血生活观", 1980, 6000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // frames returns a reference for every type; for unknown types the last test expects all
        // its fields empty or zero.
        const bp::Frames& frames = bp::frames(row.type);
        EXPECT_EQ(frames.character, QString::fromUtf8(row.character));
        EXPECT_EQ(frames.love, QString::fromUtf8(row.love));
        EXPECT_EQ(frames.life, QString::fromUtf8(row.life));
        EXPECT_EQ(frames.loveHeight, row.loveHeight);
        EXPECT_EQ(frames.lifeHeight, row.lifeHeight);
    }
}

TEST(BloodProfileTexts, OtherNumbersHaveNoProfile)
{
    // 0 and 5 lie just outside the range 1 to 4, while -1 and 34 lie well outside it.
    for (int type : {0, -1, 5, 34}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(bp::characterText(type).isEmpty());
        EXPECT_TRUE(bp::loveText(type).isEmpty());
        EXPECT_TRUE(bp::emotionText(type).isEmpty());
        EXPECT_TRUE(bp::lifeText(type).isEmpty());
        const bp::Frames& frames = bp::frames(type);
        // One check covers all three titles, so a failure does not say which one was not empty.
        EXPECT_TRUE(frames.character.isEmpty() && frames.love.isEmpty() && frames.life.isEmpty());
        EXPECT_EQ(frames.loveHeight, 0);
        EXPECT_EQ(frames.lifeHeight, 0);
    }
}
