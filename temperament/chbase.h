#pragma once

#include "shell/theorypage.h"

namespace temperament {

// chbase, the temperament theory page: its article in a viewer 50000 twips tall.
const TheoryPage::Design& chbasePage();

} // namespace temperament
