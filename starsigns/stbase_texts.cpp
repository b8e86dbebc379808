#include "starsigns/stbase_texts.h"

#include "shell/textfile.h"

namespace stbase_texts {

// Written line for line as the page shows it, blank lines and the tables'
// uneven spacing included: the page shows the text as it stands and never
// lays it out again, so the file is the layout.
const QStringList& articleLines()
{
    static const QStringList lines = TextFile(QStringLiteral(":/texts/starsigns/stbase.txt"))
                                         .paragraphs(QStringLiteral("article"));
    return lines;
}

QString article()
{
    return articleLines().join(QStringLiteral("\r\n"));
}

} // namespace stbase_texts
