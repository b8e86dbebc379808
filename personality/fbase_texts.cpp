#include "personality/fbase_texts.h"

#include "shell/textfile.h"

namespace fbase_texts {

// The article is written line for line as the page shows it: the contents
// framed by rules of underscores, section headings 9 blanks in and the
// contents' sub-entries 15, paragraphs opening with two ideographic spaces,
// and Jung's table aligned with blanks, a Chinese character as wide as two.
QString article()
{
    static const QString text = TextFile::article(QStringLiteral(":/texts/personality/fbase.txt"));
    return text;
}

} // namespace fbase_texts
