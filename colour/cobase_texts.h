#pragma once

#include <QString>

// The colour theory page's article.
namespace cobase_texts {

// Its lines joined with CR LF, as the page's text box receives them: the
// contents, the four sections under their plus-sign frames and the closing
// words. It opens with an empty line and has no break after the last.
QString article();

} // namespace cobase_texts
