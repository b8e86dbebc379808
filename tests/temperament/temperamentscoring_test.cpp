/*
 * Tests the temperament scoring: the answer key that maps each of the sixty statements to a type,
 * the head sentence chosen from the four totals, and the full result text. The full text is the
 * four scores in the order choleric, sanguine, phlegmatic, melancholic, then the head, then a
 * fixed closing sentence.
 */
#include "temperament/temperamentscoring.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

using temperament::Temperament;
using temperament::Totals;

const QString Tail =
    QStringLiteral("测出气质类型后查阅与该气质有关的说明，可以帮您分析自己的气质特征。");
// Expected as the head whenever no single type or pair stands out.
const QString Close =
    QStringLiteral("您各种类型的气质表现都差不多，按照得分情况可以分析出哪种表现更明显一些。"
                   "如果您对自己的选择有疑义，请重新测试。");

// Gives every statement keyed to favoured one rating and every other statement another. Because
// each type owns fifteen statements, (Choleric, 2, −2) totals 30 for choleric and −30 for each
// other type.
std::vector<int> ratingsFor(Temperament favoured, int favouredRating, int otherRating)
{
    std::vector<int> ratings;
    for (int n = 1; n <= 60; ++n)
        ratings.push_back(temperament::keyOf(n) == favoured ? favouredRating : otherRating);
    return ratings;
}

} // namespace

TEST(TemperamentKey, EveryRunOfFourHoldsOneStatementOfEachType)
{
    for (int run = 0; run < 15; ++run) {
        // Indexed by the enum's integer value, so a run of four passes only when it sets all four
        // flags.
        bool seen[4] = {};
        for (int n = 4 * run + 1; n <= 4 * run + 4; ++n)
            seen[static_cast<int>(temperament::keyOf(n))] = true;
        EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]) << "statements " << 4 * run + 1;
    }
    EXPECT_EQ(temperament::keyOf(1), Temperament::Phlegmatic);
    EXPECT_EQ(temperament::keyOf(2), Temperament::Choleric);
    EXPECT_EQ(temperament::keyOf(3), Temperament::Melancholic);
    EXPECT_EQ(temperament::keyOf(60), Temperament::Sanguine);
}

TEST(TemperamentScoring, LeadsAndLevelsChooseTheHead)
{
    // Totals read cho, san, phl, mel. The rows show the following rules. With a lead of at least
    // 4, a total of 20 gives 典型, 10 to 19 gives 一般, and 9 or below (negative included) gives the
    // bare type name. Without such a lead, two highest totals that both lead the other two by at
    // least 4 give a pair. Anything else gives Close.
    const struct {
        Totals totals;
        const char* head;
    } cases[] = {
        {{20, 16, 16, 16}, "您的气质类型为“典型胆汁质”。"},
        {{19, 0, 0, 0}, "您的气质类型为“一般胆汁质”。"},
        {{10, 0, 0, 0}, "您的气质类型为“一般胆汁质”。"},
        {{9, 0, 0, 0}, "您的气质类型为胆汁质。"},
        {{-4, -8, -8, -8}, "您的气质类型为胆汁质。"},
        // A lead of exactly 4 counts, a lead of 3 does not.
        {{12, 8, 0, 0}, "您的气质类型为“一般胆汁质”。"},
        {{12, 9, 0, 0}, "您的气质类型为“胆汁质+多血质”。"},
        {{6, 12, 8, 12}, "您的气质类型为“多血质+抑郁质”。"},
        {{0, 0, 30, 0}, "您的气质类型为“典型粘液质”。"},
        {{0, 0, 0, 15}, "您的气质类型为“一般抑郁质”。"},
        {{0, 0, 12, 12}, "您的气质类型为“粘液质+抑郁质”。"},
        {{5, 12, 8, 10}, nullptr},  // 10 - 8 = 2: no pair
        {{12, 12, 12, 0}, nullptr}, // three equal highest totals
        {{12, 12, 10, 0}, nullptr}, // the two highest lead only one of the others
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.totals.cho << ' ' << c.totals.san << ' '
                                          << c.totals.phl << ' ' << c.totals.mel);
        // A null head stands for the Close sentence.
        EXPECT_EQ(temperament::typeHead(c.totals), c.head ? QString::fromUtf8(c.head) : Close);
    }
}

TEST(TemperamentScoring, TheResultTextJoinsScoresAndTypeSentence)
{
    // All-zero ratings give four zero scores and no standing type, so Close comes before Tail.
    EXPECT_EQ(temperament::temperamentResult(std::vector<int>(60, 0)),
              QStringLiteral("您的胆汁质得分为0；您的多血质得分为0；您的粘液质得分为0；"
                             "您的抑郁质得分为0。") +
                  Close + Tail);
    EXPECT_EQ(temperament::temperamentResult(ratingsFor(Temperament::Choleric, 2, -2)),
              QStringLiteral("您的胆汁质得分为30；您的多血质得分为-30；您的粘液质得分为-30；"
                             "您的抑郁质得分为-30。您的气质类型为“典型胆汁质”。") +
                  Tail);
}
