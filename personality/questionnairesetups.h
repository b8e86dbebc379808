#pragma once

#include "questionnaires/questionnaire.h"

namespace personality {

// The introversion/extraversion questionnaire (ftest): 50 questions, 是 否 不定
// storing 1 2 3.
const questionnaires::QuestionnaireSetup& ftestQuestionnaire();
// The self-image questionnaire (fout): 16 questions of five options, each
// option standing for an image type; odd questions list the types turned one
// place on, so the top option is 戏剧型 (5) there.
const questionnaires::QuestionnaireSetup& foutQuestionnaire();

} // namespace personality
