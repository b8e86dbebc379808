#include "bloodtype/blbase_texts.h"

#include "shell/textfile.h"

namespace blbase_texts {

// Written line for line as the page shows it: the contents between two rules
// of 76 underscores, the section headings eight blanks in, and the empty
// lines around them. The paragraphs carry their own indentation, which is not
// the same for all of them, and the first one keeps its closing blank.
QString article()
{
    static const QString text = TextFile::article(QStringLiteral(":/texts/bloodtype/blbase.txt"));
    return text;
}

} // namespace blbase_texts
