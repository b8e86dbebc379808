#include "temperament/chbase_texts.h"

#include "shell/textfile.h"

namespace chbase_texts {

// Written line for line as the page shows it: rules of 76 underscores, the
// headings eight blanks in, paragraphs four, and the blank lines between them.
const QStringList& articleLines()
{
    static const QStringList lines = TextFile(QStringLiteral(":/texts/temperament/chbase.txt"))
                                         .paragraphs(QStringLiteral("article"));
    return lines;
}

QString article()
{
    return articleLines().join(QStringLiteral("\r\n"));
}

} // namespace chbase_texts
