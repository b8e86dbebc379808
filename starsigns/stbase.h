#pragma once

#include "shell/theorypage.h"

namespace starsigns {

// The window the page is shown in.
inline constexpr const TopicWindow::Design& StbaseWindow = TopicWindow::designOf(u"stbase");

// stbase, the astrology theory page: its article in a viewer 80000 twips tall.
const TheoryPage::Design& stbasePage();

} // namespace starsigns
