/*
 * Checks the texts that bloodanswers_texts returns for the option answers, the character topics
 * and the couple pairs by their shape rather than their full wording. Each case gives a length, an
 * opening and layout facts such as indentation or line breaks. The shared helper expectParagraph
 * checks a single-line paragraph four blanks in, and isGbk checks that a text encodes in GBK
 * without error. The last two tests gather every text the window can ask for, then check that keys
 * and numbers outside the offered ones give empty text.
 */
#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

#include "bloodtype/bloodanswers_texts.h"
#include "tests/support/printers.h"

// The answers' shapes; that each is whole in its window is checked on the
// window itself (bla_test.cpp).
namespace {

// The texts break lines with CR LF, so splitting on this pair leaves no stray carriage return at
// the end of any line.
const QString CrLf = QStringLiteral("\r\n");
// Every paragraph opens with these four blanks, and the checks measure the opening and the couple
// colon position from the end of this indent.
const QString Indent = QStringLiteral("    ");

// One paragraph four blanks in that goes on from the given opening.
void expectParagraph(const QString& text, int length, const char* opening)
{
    // The length counts UTF-16 units including the indent, so the oa answer's 86 units hold 82
    // after the four blanks.
    EXPECT_EQ(text.size(), length);
    EXPECT_TRUE(text.startsWith(Indent)) << text.toStdString();
    // The opening is compared only after the indent, so a fifth blank before the text fails here
    // instead of passing as extra indentation.
    EXPECT_TRUE(text.mid(Indent.size()).startsWith(QString::fromUtf8(opening)))
        << text.toStdString();
    // A single paragraph may contain neither half of a line break anywhere.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
}

// True when Qt's GBK encoder reports no error for the text; the encoded bytes are discarded
// because only the error state matters.
bool isGbk(const QString& text)
{
    QStringEncoder gbk("GBK");
    (void)gbk.encode(text);
    return !gbk.hasError();
}

} // namespace

TEST(BloodLifeQuiz, EachLifeAndMoneyAnswerHasItsShape)
{
    // One answer per option key, given by its full length and the characters it opens with after
    // the indent.
    struct Case {
        const char* option;
        int length;
        const char* opening;
    };
    const Case cases[] = {
        {"oa", 86, "A型血  有强烈追求周围"},     {"ob", 87, "B型血  朝向自己最感兴"},
        {"oab", 88, "AB型血  在日常生活方"},     {"oo", 73, "O型血  率直的顺着生命"},
        {"oaa", 47, "A型的人规规矩矩的管理财"},  {"obb", 47, "B型血的人喜欢作预算，然"},
        {"oaabb", 41, "AB型的人对于金钱管理与"}, {"ooo", 44, "O型的人巧于金钱的回转运"},
    };
    for (const Case& c : cases) {
        // The loop shares one set of assertions, so the trace tags any failure with the option
        // that produced it.
        SCOPED_TRACE(c.option);
        const QString text = bloodanswers_texts::answer(QString::fromLatin1(c.option));
        expectParagraph(text, c.length, c.opening);
    }
}

TEST(BloodLifeQuiz, EachWeaknessListHasItsHeadingAndItems)
{
    struct Case {
        const char* option;
        const char* heading;
        // Set when the text begins with CR LF, which splits into an empty first line; oeb is the
        // one case that starts straight on its heading.
        bool blankLineFirst;
        // Lengths of the item lines after the heading, in order, each counted with its five-blank
        // indent.
        std::vector<int> items;
        // The whole text with separators: for oea, the empty line, the 15-unit heading, items
        // 30+20+21+17 = 88 and five CR LF pairs of 2 give 0+15+88+10 = 113.
        int length;
    };
    const Case cases[] = {
        {"oea", "    A型人可能会有的缺点：", true, {30, 20, 21, 17}, 113},
        {"oeb", "    B型人可能会有的缺点：", false, {33, 31, 18, 31, 19}, 157},
        {"oeab", "    AB型人可能会有的缺点：", true, {17, 19, 20, 36}, 118},
        {"oeo", "    O型人可能会有的缺点：", true, {16, 22, 30, 21}, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const QString text = bloodanswers_texts::answer(QString::fromLatin1(c.option));
        EXPECT_EQ(text.size(), c.length);
        QStringList lines = text.split(CrLf);
        if (c.blankLineFirst) {
            // The test stops this case here so takeFirst is never called on an empty list.
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.takeFirst(), QString());
        }
        // One line for the heading plus one per item; a trailing CR LF would add an empty last
        // line and fail this count.
        ASSERT_EQ(lines.size(), qsizetype(c.items.size()) + 1);
        EXPECT_EQ(lines.takeFirst(), QString::fromUtf8(c.heading));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const QString& item = lines[qsizetype(i)];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(item.size(), c.items[i]);
            EXPECT_TRUE(item.startsWith(QString(5, QLatin1Char(' '))));
            // Exactly five blanks: the sixth character must not be a blank, so a deeper indent
            // fails.
            EXPECT_NE(item[5], QLatin1Char(' '));
        }
    }
}

TEST(BloodCharacterTopics, DevelopmentAndTraitsHaveTheirShapes)
{
    struct Case {
        int type;
        int growthLength;
        const char* growthOpening;
        int traitsLength;
        const char* traitsOpening;
    };
    const Case cases[] = {
        {1, 147, "A型人小时候比较任性，年", 57, "审慎行事．具自省心与忍功"},
        {2, 153, "小时候隐藏了好动，表现斯", 156, "Ｂ型是「有节奏、有格调」"},
        {3, 124, "AB型人大多小时候怕陌生", 192, "行事优雅、神秘的ＡＢ型，"},
        {4, 160, "O型人年少时比较温顺，但", 185, "O型人的人生观豁达，最顺"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Topics 1 and 2 are both single indented paragraphs per type, told apart only by their
        // lengths and openings.
        const QString growth = bloodanswers_texts::characterTopic(1, c.type);
        expectParagraph(growth, c.growthLength, c.growthOpening);
        const QString traits = bloodanswers_texts::characterTopic(2, c.type);
        expectParagraph(traits, c.traitsLength, c.traitsOpening);
    }
}

TEST(BloodCharacterTopics, MannerCaptionsAreTheDesignedOnes)
{
    const char* captions[] = {
        "  A型个性表现：稳重、文静、多情、执着、专注。",
        "  B型个性表现：爽朗、没心眼、心肠软、有同情心。",
        "  AB型个性表现：神性、稚气、神经质。",
        "  O型个性表现：明朗、率真、热情。",
    };
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        // Topic 3 is a caption two blanks in rather than a four-blank paragraph, so it is compared
        // whole instead of going through expectParagraph.
        const QString caption = bloodanswers_texts::characterTopic(3, type);
        EXPECT_EQ(caption, QString::fromUtf8(captions[type - 1]));
    }
}

TEST(BloodCoupleTexts, EachPairHasItsShapeBelowTheBlankLine)
{
    // Lengths without the opening CR LF; a flagged pair goes on with an
    // ideographic space after the colon.
    struct Case {
        int her;
        int his;
        // The length counts the four-blank indent.
        int length;
        const char* opening;
        bool ideographicSpace;
    };
    const Case cases[] = {
        {1, 1, 50, "A型女性和A型男性：", false},  {1, 2, 54, "A型女性和B型男性：", false},
        {1, 3, 80, "A型女性和AB型男性：", false}, {1, 4, 81, "A型女性和O型男子：", true},
        {2, 1, 44, "B型女性和A型男性：", false},  {2, 2, 43, "B型女性和B型男性：", false},
        {2, 3, 51, "B型女性和AB型男性：", false}, {2, 4, 46, "B型女性和O型男性：", false},
        {3, 1, 42, "AB型女性和A型男子：", true},  {3, 2, 48, "AB型女性和B型男子：", true},
        {3, 3, 63, "AB型女性和AB型男子：", true}, {3, 4, 43, "AB型女性和O型男子：", true},
        {4, 1, 96, "O型女性和A型男性：", false},  {4, 2, 75, "O型女性和B型男性：", false},
        {4, 3, 77, "O型女性和AB型男性：", false}, {4, 4, 82, "O型女性和O型男性：", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "her " << c.her << ", his " << c.his);
        const QString text = bloodanswers_texts::coupleText(c.her, c.his);
        // Each couple text opens with a line break, so it shows below a blank line; that break is
        // cut off before the paragraph checks.
        ASSERT_TRUE(text.startsWith(CrLf));
        const QString pair = text.mid(CrLf.size());
        expectParagraph(pair, c.length, c.opening);
        // The index just past the colon is the indent plus the opening: for the first case 4 + 10
        // = 14.
        const qsizetype after = Indent.size() + QString::fromUtf8(c.opening).size();
        ASSERT_LT(after, pair.size());
        // The flag is checked both ways: a flagged pair needs U+3000 there, and an unflagged pair
        // must not have it.
        EXPECT_EQ(pair[after] == QChar(0x3000), c.ideographicSpace);
    }
}

TEST(BloodAnswers, EveryTextCanBeWrittenInTheChineseCodePage)
{
    // Collects the 12 option answers, topics 1 to 3 for each of the four types and the 16 couple
    // texts, 40 texts in all.
    QStringList all;
    for (const char* option :
         {"oa", "ob", "oab", "oo", "oaa", "obb", "oaabb", "ooo", "oea", "oeb", "oeab", "oeo"})
        all << bloodanswers_texts::answer(QString::fromLatin1(option));
    for (int a = 1; a <= 4; ++a) {
        for (int b = 1; b <= 4; ++b) {
            // b serves both as the topic number, which only goes up to 3, and as his type, which
            // goes up to 4.
            if (b <= 3)
                all << bloodanswers_texts::characterTopic(b, a);
            all << bloodanswers_texts::coupleText(a, b);
        }
    }
    for (const QString& text : all)
        EXPECT_TRUE(isGbk(text)) << text.toStdString();
}

TEST(BloodAnswers, WhatTheWindowDoesNotOfferGivesNoText)
{
    // The keys cover an empty key, a wrong letter case, a different naming scheme and oaab, which
    // lies between the offered oab and oaabb.
    for (const char* option : {"", "oA", "Option1", "Option17", "oaab"})
        EXPECT_TRUE(bloodanswers_texts::answer(QString::fromLatin1(option)).isEmpty()) << option;
    // Topics 0 and 4 and types 0 and 5 lie just outside the ranges 1 to 3 and 1 to 4 used above.
    const std::pair<int, int> outside[] = {{0, 1}, {4, 1}, {1, 0}, {1, 5}};
    for (const auto& [topic, type] : outside)
        EXPECT_TRUE(bloodanswers_texts::characterTopic(topic, type).isEmpty());
    // Types 0 and 5 on either side for each partner, plus one pair far out.
    const std::pair<int, int> strangers[] = {{0, 1}, {5, 1}, {1, 0}, {1, 5}, {7, 7}};
    for (const auto& [her, his] : strangers)
        EXPECT_TRUE(bloodanswers_texts::coupleText(her, his).isEmpty());
}
