#pragma once

#include "shell/theorypage.h"

namespace personality {

// fbase, the personality theory page: its article in a viewer 22900 twips tall.
const TheoryPage::Design& fbasePage();

} // namespace personality
