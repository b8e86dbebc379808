#pragma once

#include "questionnaires/questionnaire.h"

namespace temperament {

// The temperament questionnaire (chtest): 60 statements rated on five rows,
// 很符合 storing 2 down to 完全不符合 storing -2; its counter is temp/num.tem.
const questionnaires::QuestionnaireSetup& chtestQuestionnaire();

// Where the statement list stands once the counter has moved on to statement
// n: the list follows the statements down in steps of its own.
int scrollValueFor(int statement);

} // namespace temperament
