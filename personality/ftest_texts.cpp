#include "personality/ftest_texts.h"

#include "shell/textfile.h"

namespace ftest_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/personality/ftest.txt"));
    return file;
}

// Half of the questions describe an outward-turned habit and half an
// inward-turned one, mixed through the list, so a user who answers "是" to
// everything lands in the middle of the scale rather than at one end. Each
// question's wording has to match the side the scoring counts it for.
const QStringList& questions()
{
    static const QStringList list = texts().paragraphs(QStringLiteral("questions"), QuestionCount);
    return list;
}

} // namespace

const QString& question(int n)
{
    // The window only asks for numbers in the list; should another slip
    // through, an empty text shows nothing rather than a wrong question.
    static const QString none;
    if (n < 1 || n > QuestionCount)
        return none;
    return questions()[n - 1];
}

const QString& note()
{
    // Three ASCII blanks set the note off from its label.
    static const QString text = texts().paragraph(QStringLiteral("note"));
    return text;
}

} // namespace ftest_texts
