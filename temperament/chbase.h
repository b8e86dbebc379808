#pragma once

#include "shell/theorypage.h"

namespace temperament {

// The window the page is shown in.
inline constexpr const TopicWindow::Design& ChbaseWindow = TopicWindow::designOf(u"chbase");

// chbase, the temperament theory page: its article in a viewer 50000 twips tall.
const TheoryPage::Design& chbasePage();

} // namespace temperament
