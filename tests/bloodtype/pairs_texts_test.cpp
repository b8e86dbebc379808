/*
 * Checks pairs_texts, which serves texts and optional heights by section and entry number.
 * Sections 1, 2 and 4 hold ten entries each and section 3 holds sixteen; sections 0 and 5 hold
 * none. The tables below give, per entry, the heading or prefix, the layout, the total length, the
 * opening and the expected height. The split and leadingBlanks helpers turn a text into a heading
 * and paragraphs. The first test probes every section and entry just around the valid ranges, each
 * following test checks one section's shape, and the section 3 tests also check totals and the
 * exact count of line breaks.
 */
#include <optional>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "bloodtype/pairs_texts.h"
#include "tests/support/printers.h"

// The texts' shapes and the heights their windows get; that each is whole in
// its window is checked on the window itself (blmix_test.cpp).
namespace {

const QString CrLf = QStringLiteral("\r\n");
// An empty line between two lines; sections 2 and 4 use it as the separator between the heading
// and the paragraphs.
const QString BlankLine = QStringLiteral("\r\n\r\n");

// Counts ASCII blanks only, so an ideographic space stops the count. The result is 0 for an empty
// text and the full length for an all-blank one.
int leadingBlanks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' '))
        ++n;
    return n;
}

// The heading line, then the paragraphs as the lines between the line breaks.
struct Article {
    QString heading;
    QStringList paragraphs;
};

// Empty lines are dropped, so blank-line separators and a trailing blank line leave no trace. The
// first remaining line becomes the heading, and on an empty text both parts stay empty.
Article split(const QString& text)
{
    QStringList lines = text.split(CrLf);
    lines.removeAll(QString());
    Article article;
    if (!lines.isEmpty())
        article.heading = lines.takeFirst();
    article.paragraphs = lines;
    return article;
}

QString headingLine(const char* words)
{
    // Headings in sections 2 to 4 stand 17 blanks in.
    return QString(17, QLatin1Char(' ')) + QString::fromUtf8(words);
}

bool opensWith(const QString& paragraph, const char* opening)
{
    // Skips however many ASCII blanks lead the paragraph, so a four- or five-blank indent does not
    // affect the opening check.
    return paragraph.mid(leadingBlanks(paragraph)).startsWith(QString::fromUtf8(opening));
}

struct GeneralNote {
    const char* prefix;
    int length;
    const char* opening;
    // Empty when the section gives no height for the entry. It is compared with pairHeight as an
    // optional, so an empty value must meet an empty value.
    std::optional<float> height;
};

// AB-O is the one note whose prefix has two blanks and no ideographic spaces, and it is the only
// one with a height.
const GeneralNote GeneralNotes[] = {
    {"    A-A \u3000\u3000", 133, "朋友或情侣都想从对方寻求", {}},
    {"    A-B \u3000\u3000", 145, "A型人对B型人不识大体抱", {}},
    {"    AB-A \u3000\u3000", 160, "对感情主义的A型人而言，", {}},
    {"    A-O \u3000\u3000", 133, "有强烈的吸引力，O型人从", {}},
    {"    B-B \u3000\u3000", 136, "B型人之间也有互相吸引的", {}},
    {"    AB-B \u3000\u3000", 142, "双方都觉得自己异于常人，", {}},
    {"    B-O \u3000\u3000", 128, "O型人觉得B型人自由潇洒", {}},
    {"    AB-AB \u3000\u3000", 162, "一般是互不关心，其中AB", {}},
    {"  AB-O ", 175, "O型人觉得AB型人有智慧", 1600},
    {"    O-O \u3000\u3000", 150, "同样是表现个性与自我主张", {}},
};

struct Paragraph {
    int blanks;
    // The paragraph length counts its leading blanks.
    int length;
};

struct LoversText {
    const char* heading;
    std::vector<Paragraph> paragraphs;
    int length;
    const char* opening;
    float height;
};

// The lengths add up: for A and A, the heading of 17 + 11 = 28, paragraphs 180+145+184 = 509 and
// three blank lines of 4 give 549.
const LoversText LoversTexts[] = {
    {"A型十A型（情人组合）", {{4, 180}, {4, 145}, {4, 184}}, 549, "两人是极端的完美主义者，", 4000},
    {"A型十B型（情人组合）", {{5, 128}, {5, 116}, {5, 138}}, 422, "两个人的个性完全相反。A", 3000},
    {"A型十AB型（情人组合）", {{5, 91}, {5, 194}, {4, 162}}, 488, "这两个人之间不会有太大的", 3500},
    {"A型十O型（情人组合）", {{6, 216}, {5, 195}, {4, 190}}, 641, "这对情侣间有困难的问题存", 4600},
    {"B型十B型（情人组合）",
     {{6, 92}, {5, 70}, {5, 118}, {5, 88}, {4, 249}},
     665,
     "两人都是拥有独特个性的个",
     5300},
    {"B型十AB型（情人组合）",
     {{5, 174}, {5, 210}, {4, 146}, {4, 46}},
     621,
     "两人都能互相谅解彼此个性",
     4700},
    {"B型十O型（情人组合）",
     {{5, 141}, {5, 101}, {4, 184}, {4, 276}},
     746,
     "这对情侣都具有好强的个性",
     5190},
    {"AB型十AB型（情人组合）",
     {{5, 93}, {5, 206}, {4, 171}, {4, 106}},
     622,
     "同样是AB型的人在一起的",
     5000},
    {"AB型十O型（情人组合）",
     {{5, 82}, {5, 115}, {5, 124}, {4, 164}},
     530,
     "两人的个性完全相反，故要",
     4100},
    {"O型十O型（情人组合）",
     {{5, 124}, {5, 196}, {4, 139}, {4, 188}},
     691,
     "这两个人的爱会因为权力争",
     4800},
};

struct CoupleText {
    const char* heading;
    // Counted after split has dropped the empty lines.
    int paragraphs;
    int length;
    const char* opening;
    float height;
};

const CoupleText CoupleTexts[] = {
    {"男A女A夫妻组合分析", 11, 1086, "人们常说的夫妻相似的情况", 8200},
    {"男B女A夫妻组合分析", 9, 947, "“在家里，孩子是够叫人操", 7500},
    {"男AB女A夫妻组合分析", 11, 1219, "Ａ型血女子与ＡＢ型血男子", 9300},
    {"男O女A夫妻组合分析", 9, 1017, "丈夫在外工作，妻子操持家", 7700},
    {"男B女B夫妻组合分析", 8, 1030, "夫妻是伉俪情深的一对。对", 7500},
    {"男AB女B夫妻组合分析", 8, 1008, "一个男人如果懒惰，那他首", 7500},
    {"男O女B夫妻组合分析", 10, 904, "Ｏ型血人谈话的方式是直截", 7000},
    {"男AB女AB夫妻组合分析", 8, 892, "ＡＢ型血人具有内心十分敏", 7100},
    {"男O女AB夫妻组合分析", 9, 981, "Ｏ型和ＡＢ型在气质上的相", 7500},
    {"男O女O夫妻组合分析", 10, 1002, "Ｏ型血男子选择Ｏ型血女子", 7800},
    {"男A女B夫妻组合分析", 10, 949, "有的男子结婚以后，明显地", 8200},
    {"男A女AB夫妻组合分析", 10, 1017, "与Ａ型血男子结婚的ＡＢ型", 7900},
    {"男B女AB夫妻组合分析", 7, 944, "与Ｂ型血男子结婚的ＡＢ型", 7000},
    {"男A女O夫妻组合分析", 10, 1116, "按人们的习惯想法，Ａ型血", 8600},
    {"男B女O夫妻组合分析", 8, 982, "“真想把丈夫轰出去干活，", 7500},
    {"男AB女O夫妻组合分析", 10, 973, "从外表上就可以感到，这完", 7900},
};

struct CoupleNote {
    const char* heading;
    int length;
    const char* opening;
    std::optional<float> height;
};

// Each note is a heading, a blank line and one five-blank paragraph; only the pairs of two
// different types have a height.
const CoupleNote CoupleNotes[] = {
    {"A+A", 355, "A型人重感情、细腻，在小", {}},    {"A+B", 601, "A型与B型可说是两种不同", 3500},
    {"A+AB", 537, "A型人保守重感情，且能牺", 3500}, {"A+O", 615, "O型十A型这两种型人的结", 4000},
    {"B+B", 358, "如果发现两个人，根本没想", {}},   {"B+AB", 656, "由于血型的「气质强弱」关", 4000},
    {"B+O", 714, "在性格上，B型和O型好像", 4500},   {"AB+AB", 345, "如果说B型人主观，AB型", {}},
    {"AB+O", 554, "一般而言，AB型的人是自", 3500},  {"O+O", 311, "O型的人非常认同团体，有", {}},
};

} // namespace

TEST(PairTexts, EachSectionHasItsCellsAndNoOthers)
{
    // The loop runs from 0 to SectionCount + 1, one step past each end, and indexes these six
    // counts, so it relies on SectionCount being 4.
    const int counts[] = {0, 10, 10, 16, 10, 0};
    for (int section = 0; section <= pairs_texts::SectionCount + 1; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(pairs_texts::entryCount(section), counts[section]);
        // Entry -1 sits below every section and 16 sits just past section 3's last entry.
        for (int entry = -1; entry <= 16; ++entry) {
            const bool exists = entry >= 0 && entry < counts[section];
            EXPECT_EQ(pairs_texts::pairText(section, entry).isEmpty(), !exists) << entry;
            // Only missing entries are checked for an absent height here; an existing entry may or
            // may not have one.
            if (!exists) {
                EXPECT_FALSE(pairs_texts::pairHeight(section, entry).has_value()) << entry;
            }
        }
    }
}

TEST(PairTexts, GeneralNotesHaveTheirShapeAndLabelHeight)
{
    for (int entry = 0; entry < 10; ++entry) {
        SCOPED_TRACE(entry);
        const GeneralNote& note = GeneralNotes[entry];
        const QString text = pairs_texts::pairText(1, entry);
        const QString prefix = QString::fromUtf8(note.prefix);
        EXPECT_EQ(text.size(), note.length);
        // The test stops this entry here, because the opening check below slices the text at the
        // prefix length.
        ASSERT_TRUE(text.startsWith(prefix)) << text.left(12).toStdString();
        EXPECT_TRUE(text.mid(prefix.size()).startsWith(QString::fromUtf8(note.opening)));
        EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')));
        // For nine notes both sides are empty optionals; only AB-O must give 1600.
        EXPECT_EQ(pairs_texts::pairHeight(1, entry), note.height);
    }
}

TEST(PairTexts, LoversTextsHaveTheirShapeAndPanelHeight)
{
    for (int entry = 0; entry < 10; ++entry) {
        SCOPED_TRACE(entry);
        const LoversText& row = LoversTexts[entry];
        const QString text = pairs_texts::pairText(2, entry);
        EXPECT_EQ(text.size(), row.length);
        // Blank lines separate the heading and every paragraph, so the first piece is the heading
        // line.
        const QStringList parts = text.split(BlankLine);
        ASSERT_EQ(parts.size(), qsizetype(row.paragraphs.size()) + 1);
        EXPECT_EQ(parts.first(), headingLine(row.heading));
        for (std::size_t p = 0; p < row.paragraphs.size(); ++p) {
            const QString& paragraph = parts[qsizetype(p) + 1];
            // Indents differ per paragraph, from four to six blanks, so each one is checked on its
            // own.
            EXPECT_EQ(leadingBlanks(paragraph), row.paragraphs[p].blanks) << "paragraph " << p;
            EXPECT_EQ(paragraph.size(), row.paragraphs[p].length) << "paragraph " << p;
            EXPECT_FALSE(paragraph.contains(QLatin1Char('\n'))) << "paragraph " << p;
        }
        EXPECT_TRUE(opensWith(parts[1], row.opening));
        EXPECT_EQ(pairs_texts::pairHeight(2, entry), row.height);
    }
}

TEST(PairTexts, CoupleTextsHaveTheirShapeAndPanelHeight)
{
    int paragraphs = 0;
    int characters = 0;
    for (int entry = 0; entry < 16; ++entry) {
        SCOPED_TRACE(entry);
        const CoupleText& row = CoupleTexts[entry];
        const QString text = pairs_texts::pairText(3, entry);
        EXPECT_EQ(text.size(), row.length);
        const Article article = split(text);
        EXPECT_EQ(article.heading, headingLine(row.heading));
        // The test stops this entry here so first() is never called on an empty list.
        ASSERT_EQ(article.paragraphs.size(), row.paragraphs);
        EXPECT_EQ(leadingBlanks(article.paragraphs.first()), 5);
        EXPECT_TRUE(opensWith(article.paragraphs.first(), row.opening));
        for (const QString& paragraph : article.paragraphs) {
            const int blanks = leadingBlanks(paragraph);
            EXPECT_TRUE(blanks == 4 || blanks == 5) << paragraph.left(12).toStdString();
            // The couples' articles write the type letters full-width.
            for (QChar letter : {QLatin1Char('A'), QLatin1Char('B'), QLatin1Char('O')})
                EXPECT_FALSE(paragraph.contains(letter)) << paragraph.left(12).toStdString();
        }
        // No paragraph stands twice in one article.
        QStringList distinct = article.paragraphs;
        // removeDuplicates returns how many copies it removed, so 0 means every paragraph is
        // distinct.
        EXPECT_EQ(distinct.removeDuplicates(), 0);
        EXPECT_EQ(pairs_texts::pairHeight(3, entry), row.height);
        paragraphs += int(article.paragraphs.size());
        characters += int(text.size());
    }
    const Article bo = split(pairs_texts::pairText(3, 14));
    // The test stops here so the index below stays in range; entry 14's second paragraph is pinned
    // by its opening as well.
    ASSERT_GE(bo.paragraphs.size(), 2);
    EXPECT_TRUE(opensWith(bo.paragraphs[1], "Ｂ型血男子原是男性化程度"));
    // These totals equal the sums of the table: 148 paragraphs and 16067 UTF-16 units over the
    // sixteen articles.
    EXPECT_EQ(paragraphs, 148);
    EXPECT_EQ(characters, 16067);
}

TEST(PairTexts, CoupleTextsBreakTheirLinesAsDesigned)
{
    // Every paragraph follows a blank line, with two exceptions: the A and A
    // couple's text closes on one more, and the AB husband's housework
    // example follows its paragraph on the very next line.
    for (int entry = 0; entry < 16; ++entry) {
        SCOPED_TRACE(entry);
        const QString text = pairs_texts::pairText(3, entry);
        EXPECT_EQ(text.endsWith(BlankLine), entry == 0);
        // Each paragraph is preceded by a blank line, which takes two CR LF: entry 0 gives 2 × 11
        // + 2 = 24 breaks, and entry 2 gives 2 × 11 - 1 = 21.
        qsizetype breaks = 2 * CoupleTexts[entry].paragraphs;
        if (entry == 0)
            breaks += 2;
        if (entry == 2)
            breaks -= 1;
        EXPECT_EQ(text.count(CrLf), breaks);
    }
    const Article ab = split(pairs_texts::pairText(3, 2));
    ASSERT_GE(ab.paragraphs.size(), 4);
    EXPECT_TRUE(opensWith(ab.paragraphs[3], "比如说大扫除吧"));
    // The fourth paragraph follows the third after a single CR LF with no blank line between them.
    EXPECT_TRUE(pairs_texts::pairText(3, 2).contains(ab.paragraphs[2] + CrLf + ab.paragraphs[3]));
}

TEST(PairTexts, CoupleNotesHaveTheirShapeAndPanelHeight)
{
    for (int entry = 0; entry < 10; ++entry) {
        SCOPED_TRACE(entry);
        const CoupleNote& row = CoupleNotes[entry];
        const QString text = pairs_texts::pairText(4, entry);
        EXPECT_EQ(text.size(), row.length);
        const QStringList parts = text.split(BlankLine);
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0], headingLine(row.heading));
        EXPECT_EQ(leadingBlanks(parts[1]), 5);
        EXPECT_TRUE(opensWith(parts[1], row.opening));
        EXPECT_FALSE(parts[1].contains(QLatin1Char('\n')));
        EXPECT_EQ(pairs_texts::pairHeight(4, entry), row.height);
    }
}
