#pragma once

#include "shell/theorypage.h"

namespace bloodtype {

// The window the page is shown in.
inline constexpr const TopicWindow::Design& BlbaseWindow = TopicWindow::designOf(u"blbase");

// blbase, the blood-type theory page: its article in a viewer 11500 twips tall.
const TheoryPage::Design& blbasePage();

} // namespace bloodtype
