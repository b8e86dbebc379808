#include "colour/cobase_texts.h"

#include "shell/textfile.h"

namespace cobase_texts {

// Written line for line as the page shows it, blanks for indentation: the
// contents between rules of 47 "=", the section headings framed by plus signs
// (the first 14 blanks in, the others 13), paragraphs four blanks in and the
// symbol list's colours ten.
QString article()
{
    static const QString text = TextFile::article(QStringLiteral(":/texts/colour/cobase.txt"));
    return text;
}

} // namespace cobase_texts
