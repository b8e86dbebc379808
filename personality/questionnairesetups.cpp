/*
 * Holds the setups of the two personality questionnaires, each built on first call and kept: its
 * state file, 50 or 16 questions, 3 or 5 options, the map from a chosen option (0 first) to the
 * stored answer, and the notice for a missing choice.
 */
#include "personality/questionnairesetups.h"

#include "shell/statefiles.h"

namespace personality {

namespace {

const questionnaires::Notice ChooseFirst{QStringLiteral("请做出选择！"), 600, 480};

} // namespace

const questionnaires::QuestionnaireSetup& ftestQuestionnaire()
{
    // Options 0, 1 and 2 store 1, 2 and 3, the 是 否 不定 codes that scoring reads.
    static const questionnaires::QuestionnaireSetup setup{
        QString(statefiles::IntroversionCounter),   50,          3,
        [](int, int option) { return option + 1; }, ChooseFirst, true};
    return setup;
}

const questionnaires::QuestionnaireSetup& foutQuestionnaire()
{
    static const questionnaires::QuestionnaireSetup setup{QString(statefiles::SelfImageCounter),
                                                          16,
                                                          5,
                                                          [](int question, int option) {
                                                              // Odd questions move the top option to 5 and keep
                                                              // the rest, so question 3 stores 5 for option 0 and
                                                              // 2 for option 2, while question 4 stores 3 for
                                                              // option 2.
                                                              if (question % 2 == 0)
                                                                  return option + 1;
                                                              return option == 0 ? 5 : option;
                                                          },
                                                          ChooseFirst,
                                                          true};
    return setup;
}

} // namespace personality
