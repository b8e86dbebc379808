#pragma once

#include <QString>

// The temperament theory page's article.
namespace chbase_texts {

// Its lines as the page shows them, joined with CR LF, with no break after
// the last: the contents, the eight sections and the closing words.
QString article();

} // namespace chbase_texts
