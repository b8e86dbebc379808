#include "starsigns/stbase_texts.h"

#include "shell/textfile.h"

namespace stbase_texts {

// Written line for line as the page shows it, blank lines and the tables'
// uneven spacing included: the page shows the text as it stands and never
// lays it out again, so the file is the layout.
QString article()
{
    static const QString text = TextFile::article(QStringLiteral(":/texts/starsigns/stbase.txt"));
    return text;
}

} // namespace stbase_texts
