#pragma once

#include <QString>
#include <QStringList>

// The temperament theory page's article.
namespace chbase_texts {

// Its lines as the page shows them: the contents, the eight sections and the
// closing words.
const QStringList& articleLines();

// The lines joined with CR LF, with no break after the last.
QString article();

} // namespace chbase_texts
