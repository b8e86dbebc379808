#pragma once

#include <QString>

// The astrology theory page's article.
namespace stbase_texts {

// Its lines as the page shows them, joined with CR LF, with no break after
// the last: the motto and contents, the fourteen sections with their framed
// headings, and the two tables of the signs.
QString article();

} // namespace stbase_texts
