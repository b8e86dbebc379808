#include "temperament/chbase_texts.h"

#include "shell/textfile.h"

namespace chbase_texts {

// Written line for line as the page shows it: rules of 76 underscores, the
// headings eight blanks in, paragraphs four, and the blank lines between them.
QString article()
{
    static const QString text = TextFile::article(QStringLiteral(":/texts/temperament/chbase.txt"));
    return text;
}

} // namespace chbase_texts
