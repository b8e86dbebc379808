#include "temperament/chtest_texts.h"

#include <QStringList>

#include "shell/textfile.h"

namespace chtest_texts {

namespace {

const QStringList& statements()
{
    static const QStringList lines = TextFile(QStringLiteral(":/texts/temperament/chtest.txt"))
                                         .paragraphs(QStringLiteral("statements"), StatementCount);
    return lines;
}

// The list's design pads its last line with blanks after the statement.
constexpr int LastLineBlanks = 55;

} // namespace

QString statement(int k)
{
    if (k < 1 || k > StatementCount)
        return {};
    return statements()[k - 1];
}

QString statementList()
{
    QStringList lines = {QStringLiteral("题目如下： ")};
    for (int k = 1; k <= StatementCount; ++k) {
        lines << QString();
        // One-digit numbers take a blank after the stop, so the texts of
        // statements 1 to 9 start where those of 10 to 60 do.
        const QString number =
            QStringLiteral("  %1.").arg(k) + (k < 10 ? QStringLiteral(" ") : QString());
        const int blanks = k == StatementCount ? LastLineBlanks : 1;
        lines << number + statement(k) + QString(blanks, QLatin1Char(' '));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace chtest_texts
