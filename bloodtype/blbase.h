#pragma once

#include "shell/theorypage.h"

namespace bloodtype {

// blbase, the blood-type theory page: its article in a viewer 11500 twips tall.
const TheoryPage::Design& blbasePage();

} // namespace bloodtype
