#pragma once

#include "shell/theorypage.h"

namespace personality {

// The window the page is shown in.
inline constexpr const TopicWindow::Design& FbaseWindow = TopicWindow::designOf(u"fbase");

// fbase, the personality theory page: its article in a viewer 22900 twips tall.
const TheoryPage::Design& fbasePage();

} // namespace personality
