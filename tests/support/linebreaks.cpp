#include "tests/support/linebreaks.h"

#include "platform/fixedpitchtext.h"

QStringList forbiddenLineBreaks(const QStringList& lines)
{
    QStringList forbidden;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString& before = lines[n - 1];
        const QString& after = lines[n];
        // An empty line is a blank line between paragraphs, not a break.
        if (before.isEmpty() || after.isEmpty())
            continue;
        if (mayNotOpenALine(after.front()) || mayNotEndALine(before.back()))
            forbidden << QStringLiteral("…%1 / %2…").arg(before.right(12), after.left(12));
    }
    return forbidden;
}
