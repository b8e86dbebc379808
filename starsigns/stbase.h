#pragma once

#include "shell/theorypage.h"

namespace starsigns {

// stbase, the astrology theory page: its article in a viewer 80000 twips tall.
const TheoryPage::Design& stbasePage();

} // namespace starsigns
