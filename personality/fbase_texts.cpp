#include "personality/fbase_texts.h"

#include "shell/textfile.h"

namespace fbase_texts {

// The article is written line for line as the page shows it: the contents
// framed by rules of underscores, section headings 9 blanks in and the
// contents' sub-entries 15, paragraphs opening with two ideographic spaces,
// and Jung's table aligned with blanks, a Chinese character as wide as two.
const QStringList& articleLines()
{
    static const QStringList lines = TextFile(QStringLiteral(":/texts/personality/fbase.txt"))
                                         .paragraphs(QStringLiteral("article"));
    return lines;
}

QString article()
{
    return articleLines().join(QStringLiteral("\r\n"));
}

} // namespace fbase_texts
