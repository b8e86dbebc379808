#pragma once

#include <QString>

// The blood-type theory page's article.
namespace blbase_texts {

// Its lines joined with CR LF: an empty first line, so the text opens with a
// break, and no break after the last paragraph.
QString article();

} // namespace blbase_texts
