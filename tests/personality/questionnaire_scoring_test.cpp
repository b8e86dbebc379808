/*
 * Checks the pure scoring of both questionnaires, with no window involved. Answer vectors are
 * built by helpers: orientationAnswers keys the first questions, marks the next ones undecided and
 * sets the rest against the key, and imageAnswers emits a given count of each type code. The
 * orientation cases pin how scoreOrientation counts keyed and undecided answers into Q and where
 * the type boundaries fall; orientationResult must join the index line, the footnote and the note
 * with CRLF. The image cases pin the counts and the rule that only a single highest count names a
 * winner; imageResult must give either the type line and its description or the undecided
 * paragraph. The last test reads the option-to-code mapping straight from foutQuestionnaire.
 */
#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "personality/fout_texts.h"
#include "personality/foutscoring.h"
#include "personality/ftest_texts.h"
#include "personality/ftestscoring.h"
#include "personality/questionnairesetups.h"
#include "tests/support/printers.h"

namespace {

using personality::ImageType;
using personality::Orientation;

// The separator both result texts use between their lines.
const QString Crlf = QStringLiteral("\r\n");

// ---- Introversion/extraversion

// The questions whose answer 是 counts toward extraversion; for the other 25
// it is 否.
const std::set<int> KeyedYes = {2,  4,  5,  10, 11, 12, 18, 20, 21, 24, 25, 26, 28,
                                29, 30, 34, 36, 37, 38, 40, 41, 46, 48, 49, 50};

// The code that counts toward extraversion on a question: 1 (是) for the 25 listed questions and 2
// (否) for the others.
int key(int question)
{
    return KeyedYes.contains(question) ? 1 : 2;
}

// Every question answered against its key, then the first `keyed` questions
// with their key and the next `undecided` ones 不定.
std::vector<int> orientationAnswers(int keyed, int undecided)
{
    // 3 - key(q) swaps 1 and 2, giving the answer against the key. For example,
    // orientationAnswers(23, 1) keys questions 1–23, leaves 24 undecided and sets 25–50 against
    // the key, so x=23 and y=1.
    std::vector<int> answers;
    for (int q = 1; q <= 50; ++q) {
        if (q <= keyed)
            answers.push_back(key(q));
        else if (q <= keyed + undecided)
            answers.push_back(3);
        else
            answers.push_back(3 - key(q));
    }
    return answers;
}

std::vector<int> allAnswered(int code)
{
    // Since 25 questions are keyed 是 and 25 are keyed 否, all 是 and all 否 each give x=25.
    return std::vector<int>(50, code);
}

TEST(OrientationScoring, CountsKeyedAndUndecidedAnswersIntoTheIndex)
{
    std::vector<int> q1UndecidedQ3No = orientationAnswers(0, 0);
    // Question 1 is not keyed 是, so 不定 there adds to y only; question 3's key is 否, so 否 there
    // adds to x.
    q1UndecidedQ3No[0] = 3;
    q1UndecidedQ3No[2] = 2;
    std::vector<int> q2UndecidedQ4No = orientationAnswers(0, 0);
    // Question 4 is keyed 是, so 否 is against the key there and x stays 0, while question 2's 不定
    // gives y=1.
    q2UndecidedQ4No[1] = 3;
    q2UndecidedQ4No[3] = 2;
    std::vector<int> outsideTheCodes = orientationAnswers(0, 0);
    // Codes 0, 7 and -1 fall outside 1 to 3, and the expected x=0 and y=0 show that they count as
    // neither keyed nor undecided.
    outsideTheCodes[0] = 0;
    outsideTheCodes[1] = 7;
    outsideTheCodes[2] = -1;

    const struct {
        const char* what;
        std::vector<int> answers;
        int x, y;
        float q;
        Orientation type;
    } cases[] = {
        {"all keyed", orientationAnswers(50, 0), 50, 0, 200, Orientation::Extraverted},
        {"all against the key", orientationAnswers(0, 0), 0, 0, 0, Orientation::Introverted},
        {"all 是", allAnswered(1), 25, 0, 100, Orientation::Mixed},
        {"all 否", allAnswered(2), 25, 0, 100, Orientation::Mixed},
        {"all 不定", allAnswered(3), 0, 50, 100, Orientation::Mixed},
        {"96 is mixed", orientationAnswers(24, 0), 24, 0, 96, Orientation::Mixed},
        {"94 is introverted", orientationAnswers(23, 1), 23, 1, 94, Orientation::Introverted},
        {"114 is mixed", orientationAnswers(28, 1), 28, 1, 114, Orientation::Mixed},
        {"116 is extraverted", orientationAnswers(29, 0), 29, 0, 116, Orientation::Extraverted},
        {"q1 不定 and q3 否", q1UndecidedQ3No, 1, 1, 6, Orientation::Introverted},
        {"q2 不定 and q4 否", q2UndecidedQ4No, 0, 1, 2, Orientation::Introverted},
        {"codes outside 1 to 3", outsideTheCodes, 0, 0, 0, Orientation::Introverted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const personality::OrientationScore score = personality::scoreOrientation(c.answers);
        EXPECT_EQ(score.x, c.x);
        EXPECT_EQ(score.y, c.y);
        // An exact float comparison works because every expected Q is a small whole number.
        EXPECT_EQ(score.q, c.q);
        EXPECT_EQ(score.type, c.type);
    }
}

TEST(OrientationScoring, ResultIsTheIndexLineTheFootnoteAndTheNote)
{
    const QString footnote =
        QStringLiteral("附1：外倾（向）型：Q>115；内倾（向）型：Q<95；混合型：96<Q<115");
    // The footnote's own length is checked so that a changed bound or punctuation shows up apart
    // from the line.
    EXPECT_EQ(footnote.size(), 40);
    const struct {
        std::vector<int> answers;
        QString line;
    } cases[] = {
        {orientationAnswers(50, 0),
         QStringLiteral("    您的性格向性指数Q=200；根据向性指数确定您的性格类型属于外倾型。")},
        {orientationAnswers(24, 0),
         QStringLiteral("    您的性格向性指数Q=96；根据向性指数确定您的性格类型属于混合型。")},
        {orientationAnswers(0, 0),
         QStringLiteral("    您的性格向性指数Q=0；根据向性指数确定您的性格类型属于内倾型。")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(personality::orientationResult(c.answers),
                  c.line + Crlf + footnote + Crlf + ftest_texts::note());
    }
}

// ---- Self-image

// Answers giving the counts S1 to S5, in any order of questions.
std::vector<int> imageAnswers(std::array<int, 5> counts)
{
    std::vector<int> answers;
    // Answers are grouped by code; the comment above says question order does not affect scoring.
    // For example, {5,4,4,2,1} gives five 1s, four 2s, four 3s, two 4s and one 5: 16 answers.
    for (int code = 1; code <= 5; ++code)
        answers.insert(answers.end(), static_cast<std::size_t>(counts[code - 1]), code);
    return answers;
}

TEST(ImageScoring, OnlyASingleHighestCountWins)
{
    std::vector<int> outsideTheCodes = imageAnswers({14, 0, 0, 0, 0});
    // The two codes outside 1 to 5 are left out of every count, so the counts stay {14,0,0,0,0}.
    outsideTheCodes.push_back(0);
    outsideTheCodes.push_back(6);

    const struct {
        const char* what;
        std::vector<int> answers;
        std::array<int, 5> counts;
        std::optional<ImageType> winner;
    } cases[] = {
        {"all 自然型", imageAnswers({16, 0, 0, 0, 0}), {16, 0, 0, 0, 0}, ImageType::Natural},
        {"a tie below the top", imageAnswers({5, 4, 4, 2, 1}), {5, 4, 4, 2, 1}, ImageType::Natural},
        {"the last type leads",
         imageAnswers({3, 3, 3, 3, 4}),
         {3, 3, 3, 3, 4},
         ImageType::Dramatic},
        {"two share the top far ahead",
         imageAnswers({8, 8, 0, 0, 0}),
         {8, 8, 0, 0, 0},
         std::nullopt},
        {"three share the top", imageAnswers({4, 4, 4, 2, 2}), {4, 4, 4, 2, 2}, std::nullopt},
        {"first and last share the top",
         imageAnswers({4, 3, 3, 2, 4}),
         {4, 3, 3, 2, 4},
         std::nullopt},
        {"codes outside 1 to 5", outsideTheCodes, {14, 0, 0, 0, 0}, ImageType::Natural},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const personality::ImageScore score = personality::scoreImage(c.answers);
        EXPECT_EQ(score.counts, c.counts);
        EXPECT_EQ(score.winner, c.winner);
    }
}

TEST(ImageScoring, ResultIsTheScoreLineThenTheTypeOrTheUndecidedParagraph)
{
    const QString natural =
        QStringLiteral(
            "    每选择一个得1分，每种类型满分16分。你的得分情况为：自然型16分 优雅型0分 "
            "高尚型0分 浪漫型0分 戏剧型0分。") +
        Crlf + QStringLiteral("    测试结果表明您的形象定位于自然型。");
    QString expected = natural;
    // Each description paragraph follows on its own line after CRLF.
    for (const QString& paragraph : fout_texts::description(1))
        expected += Crlf + paragraph;
    EXPECT_EQ(personality::imageResult(imageAnswers({16, 0, 0, 0, 0})), expected);

    // 浪漫型 and 戏剧型 share the top at 5, so the undecided paragraph directly follows the score line
    // and no type line appears.
    EXPECT_EQ(
        personality::imageResult(imageAnswers({1, 2, 3, 5, 5})),
        QStringLiteral("    每选择一个得1分，每种类型满分16分。你的得分情况为：自然型1分 优雅型2分 "
                       "高尚型3分 浪漫型5分 戏剧型5分。") +
            Crlf + fout_texts::undecided());

    const QStringList names = {QStringLiteral("自然型"), QStringLiteral("优雅型"),
                               QStringLiteral("高尚型"), QStringLiteral("浪漫型"),
                               QStringLiteral("戏剧型")};
    // For each type, answering all 16 questions with it gives that type; the result is then the
    // score line, the type line and the type's paragraphs.
    for (int type = 1; type <= 5; ++type) {
        std::array<int, 5> counts{};
        counts[static_cast<std::size_t>(type - 1)] = 16;
        const QStringList lines = personality::imageResult(imageAnswers(counts)).split(Crlf);
        ASSERT_EQ(lines.size(), 2 + fout_texts::description(type).size());
        EXPECT_EQ(lines[1], QStringLiteral("    测试结果表明您的形象定位于") + names[type - 1] +
                                QStringLiteral("。"));
        EXPECT_EQ(lines.mid(2), fout_texts::description(type));
    }
}

// ---- The stepping, without a window

TEST(SelfImageCodes, OddQuestionsTurnTheTypesOnePlace)
{
    // This is the same mapping the window uses to store answers, tested here without opening a
    // window.
    const auto& code = personality::foutQuestionnaire().code;
    const std::array<int, 5> odd = {5, 1, 2, 3, 4};
    const std::array<int, 5> even = {1, 2, 3, 4, 5};
    for (int question = 1; question <= 16; ++question) {
        for (int option = 0; option < 5; ++option) {
            // On odd questions option 0 stores 5 and option k stores k; on even questions option k
            // stores k+1.
            EXPECT_EQ(code(question, option), (question % 2 ? odd : even)[option])
                << "question " << question << ", option " << option + 1;
        }
    }
}

} // namespace
