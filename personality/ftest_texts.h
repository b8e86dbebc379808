#pragma once

#include <QString>

// The introversion/extraversion questionnaire's own prose.
namespace ftest_texts {

inline constexpr int QuestionCount = 50;

// Question n, 1 to 50: one line, ending in "吗？".
const QString& question(int n);
// The explanatory note under every result, beginning "附2：".
const QString& note();

} // namespace ftest_texts
