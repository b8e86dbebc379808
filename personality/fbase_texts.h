#pragma once

#include <QString>

// The personality theory page's own prose.
namespace fbase_texts {

// The article as the page shows it, in reading order: the contents, then the
// four sections, its lines joined with CR LF, with no break after the last.
QString article();

} // namespace fbase_texts
