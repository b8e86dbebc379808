#pragma once

#include <QString>
#include <QStringList>

// The astrology theory page's article.
namespace stbase_texts {

// Its lines as the page shows them: the motto and contents, the fourteen
// sections with their framed headings, and the two tables of the signs.
const QStringList& articleLines();

// The lines joined with CR LF, with no break after the last.
QString article();

} // namespace stbase_texts
