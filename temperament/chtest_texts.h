#pragma once

#include <QString>

// The temperament questionnaire's statements.
namespace chtest_texts {

inline constexpr int StatementCount = 60;

// Statement k (1 to 60), its text alone.
QString statement(int k);

// The list as the window shows it: the heading, then for each statement an
// empty line and its numbered line, joined with CR LF.
QString statementList();

} // namespace chtest_texts
