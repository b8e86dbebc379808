#pragma once

#include <cstdint>
#include <span>

#include <QString>

// The scoring of the 60-statement temperament questionnaire: the ratings (+2
// 很符合 to -2 完全不符合) in, four temperament totals and the result text out.
namespace temperament {

enum class Temperament { Choleric, Sanguine, Phlegmatic, Melancholic };

// The four totals, each the sum of the ratings of its fifteen statements.
struct Totals {
    std::int16_t cho = 0; // 胆汁质
    std::int16_t san = 0; // 多血质
    std::int16_t phl = 0; // 粘液质
    std::int16_t mel = 0; // 抑郁质
};

// The temperament a statement (1 to 60) counts for.
Temperament keyOf(int statement);

// Whether a set of stored ratings can be scored: sixty of them, each one of
// the five ratings the rows store.
bool scorable(std::span<const int> ratings);

// ratings[0] is statement 1; there must be 60.
Totals sumTotals(std::span<const int> ratings);

// The type sentence's head: a single type with its level, a pair, or the
// sentence for totals that lie close together.
QString typeHead(const Totals& totals);

// The text of msgmid: the four scores, then the type sentence.
QString temperamentResult(std::span<const int> ratings);

} // namespace temperament
