/*
 * Supplies the temperament questionnaire's fixed setup and the scroll position of the statement
 * list for each statement.
 */
#include "temperament/questionnairesetup.h"

#include <algorithm>

#include "shell/statefiles.h"

namespace temperament {

const questionnaires::QuestionnaireSetup& chtestQuestionnaire()
{
    // The rating function ignores the statement and maps row 0 to 2 and row 4 to -2.
    static const questionnaires::QuestionnaireSetup setup{
        QString(statefiles::TemperamentCounter),
        60,
        5,
        [](int, int option) { return 2 - option; },
        {QStringLiteral("请确定您已经做出选择！"), 900, 480},
        false};
    return setup;
}

int scrollValueFor(int statement)
{
    int value = 0;
    // For example, 18 gives 20, 19 jumps to 35 and 55 gives 95; statement 61 would give 101 and is
    // held at 100.
    if (statement <= 18)
        value = statement + 2;
    else if (statement == 19)
        value = 35;
    else if (statement <= 36)
        value = statement + 20;
    else if (statement <= 54)
        value = statement + 37;
    else
        value = statement + 40;
    // The bar takes 0 to 100.
    return std::clamp(value, 0, 100);
}

} // namespace temperament
