/*
 * Scores sixty ratings into four temperament totals and phrases the result. Key assigns each
 * statement to a type at compile time, and sumTotals adds each rating to its type's total.
 * typeHead looks for a single leading type, then for a leading pair, and otherwise uses the
 * close-together sentence. temperamentResult joins the four scores, that head and Tail.
 */
#include "temperament/temperamentscoring.h"

#include <algorithm>
#include <array>
#include <utility>

namespace temperament {

namespace {

// Each run of four statements holds one statement of each type; the type of
// statement n is the entry n - 1.
constexpr std::array<Temperament, 60> Key = [] {
    using T = Temperament;
    // The listed statements overwrite the Melancholic fill. The three lists share no number and
    // hold 15 each, so every type gets fifteen statements.
    constexpr int cho[] = {2, 6, 9, 14, 17, 21, 27, 31, 36, 38, 42, 48, 50, 54, 58};
    constexpr int san[] = {4, 8, 11, 16, 19, 23, 25, 29, 34, 40, 44, 46, 52, 56, 60};
    constexpr int phl[] = {1, 7, 10, 13, 18, 22, 26, 30, 33, 39, 43, 45, 49, 55, 57};
    std::array<T, 60> key{};
    key.fill(T::Melancholic); // 3, 5, 12, 15, 20, 24, 28, 32, 35, 37, 41, 47, 51, 53, 59
    for (int n : cho)
        key[n - 1] = T::Choleric;
    for (int n : san)
        key[n - 1] = T::Sanguine;
    for (int n : phl)
        key[n - 1] = T::Phlegmatic;
    return key;
}();

// A total leads another when it is at least this much higher.
constexpr int Lead = 4;

const QString Names[] = {QStringLiteral("胆汁质"), QStringLiteral("多血质"),
                         QStringLiteral("粘液质"), QStringLiteral("抑郁质")};

const QString Tail =
    QStringLiteral("测出气质类型后查阅与该气质有关的说明，可以帮您分析自己的气质特征。");

bool leads(int a, int b)
{
    // With Lead 4, 12 leads 8 but does not lead 9.
    return a - b >= Lead;
}

} // namespace

Temperament keyOf(int statement)
{
    // There is no range check, so statement must be 1 to 60.
    return Key[static_cast<std::size_t>(statement - 1)];
}

bool scorable(std::span<const int> ratings)
{
    // The ratings must number exactly 60, each from -2 to 2, the range the rows' ratings cover.
    return ratings.size() == Key.size() &&
           std::all_of(ratings.begin(), ratings.end(), [](int r) { return r >= -2 && r <= 2; });
}

Totals sumTotals(std::span<const int> ratings)
{
    int sums[4] = {};
    // The loop stops at the shorter of ratings and Key, so extra ratings are ignored and missing
    // ones leave totals short.
    for (std::size_t i = 0; i < ratings.size() && i < Key.size(); ++i)
        sums[static_cast<int>(Key[i])] += ratings[i];
    return {static_cast<std::int16_t>(sums[0]), static_cast<std::int16_t>(sums[1]),
            static_cast<std::int16_t>(sums[2]), static_cast<std::int16_t>(sums[3])};
}

QString typeHead(const Totals& totals)
{
    const int t[4] = {totals.cho, totals.san, totals.phl, totals.mel};

    // A type wins alone only if it leads each of the other three by 4 or more; its own total then
    // picks the level. For example, totals 22, 10, 8, 5 give 典型胆汁质.
    for (int one = 0; one < 4; ++one) {
        bool leadsAll = true;
        for (int other = 0; other < 4; ++other)
            leadsAll = leadsAll && (other == one || leads(t[one], t[other]));
        if (!leadsAll)
            continue;
        if (t[one] >= 20)
            return QStringLiteral("您的气质类型为“典型%1”。").arg(Names[one]);
        if (t[one] >= 10)
            return QStringLiteral("您的气质类型为“一般%1”。").arg(Names[one]);
        return QStringLiteral("您的气质类型为%1。").arg(Names[one]);
    }

    // Pairs in the order 胆汁质+多血质, 胆汁质+粘液质, ... 粘液质+抑郁质.
    for (int a = 0; a < 4; ++a) {
        // A pair wins only if both of its types lead each of the other two by 4. For example, 12,
        // 11, 5, 3 gives 胆汁质+多血质, since 12 does not lead 11 alone.
        for (int b = a + 1; b < 4; ++b) {
            bool pairLeads = true;
            for (int other = 0; other < 4; ++other) {
                if (other != a && other != b)
                    pairLeads = pairLeads && leads(t[a], t[other]) && leads(t[b], t[other]);
            }
            if (pairLeads)
                return QStringLiteral("您的气质类型为“%1+%2”。").arg(Names[a], Names[b]);
        }
    }

    // This is reached when neither test passes, as with 8, 6, 5, 4.
    return QStringLiteral("您各种类型的气质表现都差不多，按照得分情况可以分析出哪种表现更明显一些。"
                          "如果您对自己的选择有疑义，请重新测试。");
}

QString temperamentResult(std::span<const int> ratings)
{
    const Totals totals = sumTotals(ratings);
    return QStringLiteral("您的胆汁质得分为%1；您的多血质得分为%2；您的粘液质得分为%3；"
                          "您的抑郁质得分为%4。")
               .arg(totals.cho)
               .arg(totals.san)
               .arg(totals.phl)
               .arg(totals.mel) +
           typeHead(totals) + Tail;
}

} // namespace temperament
