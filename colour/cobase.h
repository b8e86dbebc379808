#pragma once

#include "shell/theorypage.h"

namespace colour {

// cobase, the colour theory page: its article in a viewer 15000 twips tall.
const TheoryPage::Design& cobasePage();

} // namespace colour
