/*
 * Checks the fixed texts of both questionnaires: their lengths, openings, endings and single-line
 * form. It also checks pixel widths in the designed 9 pt 宋体 face against control widths converted
 * from twips at 15 twips per pixel. The length tables FtestLengths and FoutLengths, and
 * expectedDescriptions, give the expected values per question or per paragraph. The totals and the
 * per-item values are checked in separate tests, so a change shows up in both. Out-of-range
 * numbers must give empty texts rather than fail.
 */
#include "personality/fout_texts.h"
#include "personality/ftest_texts.h"

#include <array>
#include <cstddef>
#include <vector>

#include <QFontMetrics>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/printers.h"

namespace {

QString blanks(int n)
{
    // n ASCII blanks, used for the indents that several texts open with.
    return QString(n, QLatin1Char(' '));
}

// The indent some description paragraphs open with, compared as two code units.
const QString WideIndent = QStringLiteral(u"\uE5E5\uE5E5");

bool isOneLine(const QString& text)
{
    // A caption holding CR or LF would break onto a second line in a single-line label, so both
    // characters are refused.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

// Question and option captions are single-line labels in 宋体 9 pt; a text wider
// than its control would be cut off.
int textWidth(const QString& text)
{
    // Width in pixels, so it can be compared against the control widths below. Those only hold
    // because the first test pins a Chinese character at 12 pixels.
    return QFontMetrics(fonts::designFont(fonts::Song, 9)).horizontalAdvance(text);
}

// lcont and lcontn are both 5055 twips wide.
constexpr int QuestionLabelWidth = 5055 / 15;
// An option button is 5295 twips wide and its caption starts 32 pixels in,
// after the round mark.
constexpr int OptionCaptionWidth = 5295 / 15 - 32;

// The widths only mean something in the designed face, which draws a Chinese
// character 12 pixels wide at 9 pt.
TEST(QuestionnaireTextWidths, AreMeasuredInTheDesignedFace)
{
    // At 12 pixels per character, QuestionLabelWidth (5055/15 = 337) fits 28 Chinese characters,
    // and OptionCaptionWidth (353 - 32 = 321) fits 26.
    EXPECT_EQ(textWidth(QStringLiteral(u"你")), 12);
}

// ---- The introversion/extraversion questionnaire

// Each question's length in characters, question 1 first.
constexpr std::array<int, ftest_texts::QuestionCount> FtestLengths = {
    13, 9, 15, 10, 14, 10, 8,  7, 7,  14, 6,  9,  13, 7,  7,  12, 7, 7,  7,  12, 12, 7,  12, 9, 6,
    6,  6, 7,  11, 7,  10, 12, 8, 15, 9,  11, 14, 7,  11, 10, 7,  6, 12, 11, 8,  16, 16, 16, 8, 13};

TEST(FtestTexts, FiftyQuestionsOf497CharactersInAll)
{
    qsizetype total = 0;
    for (int n = 1; n <= ftest_texts::QuestionCount; ++n)
        total += ftest_texts::question(n).size();
    EXPECT_EQ(total, 497);
}

TEST(FtestTexts, EveryQuestionHasItsLengthOpeningAndEnding)
{
    for (int n = 1; n <= ftest_texts::QuestionCount; ++n) {
        SCOPED_TRACE(n);
        const QString& text = ftest_texts::question(n);
        // Questions are numbered from 1 while the table starts at 0.
        EXPECT_EQ(text.size(), FtestLengths[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(isOneLine(text));
        EXPECT_TRUE(text.endsWith(QStringLiteral(u"吗？"))) << text.toStdString();
        // Question 5 opens with the comparison it asks about.
        if (n == 5)
            EXPECT_FALSE(text.startsWith(QStringLiteral(u"你"))) << text.toStdString();
        else
            EXPECT_TRUE(text.startsWith(QStringLiteral(u"你"))) << text.toStdString();
    }
}

TEST(FtestTexts, EveryQuestionFitsOnLcont)
{
    for (int n = 1; n <= ftest_texts::QuestionCount; ++n) {
        SCOPED_TRACE(n);
        // The longest question is 16 characters, or 192 pixels, against the label's 337.
        EXPECT_LE(textWidth(ftest_texts::question(n)), QuestionLabelWidth);
    }
}

TEST(FtestTexts, NoteIs290CharactersInSevenSentences)
{
    const QString& note = ftest_texts::note();
    EXPECT_EQ(note.size(), 290);
    EXPECT_TRUE(isOneLine(note));
    EXPECT_TRUE(
        note.startsWith(QStringLiteral(u"附2：") + blanks(3) + QStringLiteral(u"荣格认为，")))
        << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral(u"。")));
    // Seven full stops in a text that also ends with one means seven sentences.
    EXPECT_EQ(note.count(QStringLiteral(u"。")), 7);
}

TEST(FtestTexts, NumbersOutsideTheListGiveNoText)
{
    // Both neighbours of the range 1 to 50 give an empty string.
    EXPECT_TRUE(ftest_texts::question(0).isEmpty());
    EXPECT_TRUE(ftest_texts::question(51).isEmpty());
}

// ---- The self-image questionnaire

// Each question's length in characters, question 1 first.
constexpr std::array<int, fout_texts::QuestionCount> FoutLengths = {9, 9,  8,  8, 10, 9,  11, 8,
                                                                    9, 10, 12, 9, 14, 10, 8,  9};

TEST(FoutTexts, SixteenQuestionsOf153AndEightyOptionsOf873Characters)
{
    qsizetype questions = 0;
    qsizetype options = 0;
    for (int n = 1; n <= fout_texts::QuestionCount; ++n) {
        const fout_texts::Question& question = fout_texts::question(n);
        questions += question.text.size();
        // Five options to a question, so 16 questions give the 80 options of the test name.
        for (const QString& option : question.options)
            options += option.size();
    }
    EXPECT_EQ(questions, 153);
    EXPECT_EQ(options, 873);
}

TEST(FoutTexts, EveryQuestionHasItsLengthAndEndsInAQuestionMark)
{
    for (int n = 1; n <= fout_texts::QuestionCount; ++n) {
        SCOPED_TRACE(n);
        const QString& text = fout_texts::question(n).text;
        EXPECT_EQ(text.size(), FoutLengths[static_cast<std::size_t>(n - 1)]);
        EXPECT_TRUE(isOneLine(text));
        EXPECT_TRUE(text.endsWith(QStringLiteral(u"？"))) << text.toStdString();
        // A question must start with its text, with no leading blank.
        EXPECT_FALSE(text.startsWith(QLatin1Char(' ')));
    }
}

TEST(FoutTexts, EveryOptionIsOneLineOf3To24DistinctCharacters)
{
    for (int n = 1; n <= fout_texts::QuestionCount; ++n) {
        const auto& options = fout_texts::question(n).options;
        for (std::size_t x = 0; x < options.size(); ++x) {
            SCOPED_TRACE(testing::Message() << "question " << n << ", x" << x + 1);
            const QString& option = options[x];
            EXPECT_GE(option.size(), 3);
            EXPECT_LE(option.size(), 24);
            EXPECT_TRUE(isOneLine(option));
            EXPECT_FALSE(option.startsWith(QLatin1Char(' ')));
            // Each option is compared only with the earlier ones of the same question, so
            // duplicates across questions are allowed.
            for (std::size_t other = 0; other < x; ++other)
                EXPECT_NE(option, options[other]);
        }
    }
}

TEST(FoutTexts, QuestionsFitLcontnAndOptionsFitTheirButtons)
{
    for (int n = 1; n <= fout_texts::QuestionCount; ++n) {
        SCOPED_TRACE(n);
        const fout_texts::Question& question = fout_texts::question(n);
        EXPECT_LE(textWidth(question.text), QuestionLabelWidth);
        for (const QString& option : question.options)
            EXPECT_LE(textWidth(option), OptionCaptionWidth) << option.toStdString();
    }
}

// One description paragraph: its length with the indentation, the indentation,
// and the words it opens with after it.
struct Paragraph {
    int length;
    QString indent;
    // The words expected right after the indent; the test matches indent and opening together as
    // one prefix.
    QString opening;
};

const std::array<std::vector<Paragraph>, 5>& expectedDescriptions()
{
    // Four ASCII blanks; most paragraphs use this, while 自然型 and the last 优雅型 paragraph use
    // WideIndent.
    static const QString Four = blanks(4);
    // Indexed by type code minus 1, in the same order as the result names 自然型 to 戏剧型.
    static const std::array<std::vector<Paragraph>, 5> table = {{
        // 自然型
        {
            {85, WideIndent, QStringLiteral(u"自然型是名副其实的自然形象。")},
            {84, WideIndent, QStringLiteral(u"最爱穿着休闲装，")},
            {27, WideIndent, QStringLiteral(u"自然派适合的职业是：")},
        },
        // 优雅型
        {
            {36, Four, QStringLiteral(u"优雅就是妩媚的特征。")},
            {42, Four, QStringLiteral(u"女性若是被人夸赞为“优雅”时就显得很愉快，")},
            {16, Four, QStringLiteral(u"经常面露笑容，")},
            {58, Four, QStringLiteral(u"发式和化妆的目的都是着重给人高尚的印象，")},
            {19, WideIndent, QStringLiteral(u"优雅型适合的职业是：")},
        },
        // 高尚型
        {
            {133, Four, QStringLiteral(u"最喜欢从事实务性和活动性的工作，")},
            {24, Four, QStringLiteral(u"高尚型适合的职业是：")},
        },
        // 浪漫型
        {
            {110, Four, QStringLiteral(u"富有女人味，柔美、谦逊，人十分可爱。")},
            {69, Four, QStringLiteral(u"必须谨慎，不要打扮过于华丽，")},
            {36, Four, QStringLiteral(u"发型是带有柔和波浪的中长发或者长发，")},
            {28, Four, QStringLiteral(u"适合浪漫型的职业是：")},
        },
        // 戏剧型
        {
            {124, Four, QStringLiteral(u"耀眼、夸张、极端是这类型人的形象。")},
            {51, Four, QStringLiteral(u"在工作方面虽然太过激进，")},
            {35, Four, QStringLiteral(u"另外，发型要大胆，")},
            {30, Four, QStringLiteral(u"戏剧型适合的职业是：")},
        },
    }};
    return table;
}

TEST(FoutTexts, EveryDescriptionParagraphHasItsLengthIndentationAndOpening)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const QStringList& paragraphs = fout_texts::description(type);
        const auto& expected = expectedDescriptions()[static_cast<std::size_t>(type - 1)];
        // The paragraph count is asserted first, so a missing paragraph stops before the loop
        // indexes past the list.
        ASSERT_EQ(static_cast<std::size_t>(paragraphs.size()), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "paragraph " << i + 1);
            const QString& text = paragraphs[static_cast<qsizetype>(i)];
            EXPECT_EQ(text.size(), expected[i].length);
            EXPECT_TRUE(isOneLine(text));
            // Indent and opening are matched as one prefix, so a paragraph with the other kind of
            // indent fails.
            EXPECT_TRUE(text.startsWith(expected[i].indent + expected[i].opening))
                << text.toStdString();
            EXPECT_TRUE(text.endsWith(QStringLiteral(u"。"))) << text.toStdString();
        }
    }
}

TEST(FoutTexts, UndecidedParagraphIs119CharactersAfterFiveBlanks)
{
    const QString& text = fout_texts::undecided();
    EXPECT_EQ(text.size(), 119);
    EXPECT_TRUE(isOneLine(text));
    // The undecided paragraph uses five ASCII blanks, unlike the four of the description
    // paragraphs.
    EXPECT_TRUE(text.startsWith(blanks(5) + QStringLiteral(u"每一项的的分数越高，")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(u"。")));
}

TEST(FoutTexts, NumbersOutsideTheListGiveNothing)
{
    EXPECT_TRUE(fout_texts::question(0).text.isEmpty());
    // Question 17 is out of range, yet its option list can be indexed and gives an empty first
    // option.
    EXPECT_TRUE(fout_texts::question(17).options[0].isEmpty());
    EXPECT_TRUE(fout_texts::description(0).isEmpty());
    // Type codes outside 1 to 5 give an empty paragraph list, so no description lines get
    // appended.
    EXPECT_TRUE(fout_texts::description(6).isEmpty());
}

} // namespace
