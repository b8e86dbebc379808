#pragma once

#include <QString>
#include <QStringList>

// The personality theory page's own prose.
namespace fbase_texts {

// Its article, one row per line, in reading
// order: the contents, then the four sections.
const QStringList& articleLines();

// The article as the page shows it: its lines joined with CR LF, with no break
// after the last.
QString article();

} // namespace fbase_texts
