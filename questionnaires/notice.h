#pragma once

#include "questionnaires/questionnaire.h"

class WindowRegistry;

namespace questionnaires {

// A notice of the stepping in msg, modal, its label where the notice says.
void showNotice(WindowRegistry& registry, const Notice& notice);

} // namespace questionnaires
