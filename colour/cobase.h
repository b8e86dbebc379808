#pragma once

#include "shell/theorypage.h"

namespace colour {

// The window the page is shown in.
inline constexpr const TopicWindow::Design& CobaseWindow = TopicWindow::designOf(u"cobase");

// cobase, the colour theory page: its article in a viewer 15000 twips tall.
const TheoryPage::Design& cobasePage();

} // namespace colour
