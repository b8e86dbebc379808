#include "personality/fout_texts.h"

#include <cstddef>

#include "shell/textfile.h"

namespace fout_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/personality/fout.txt"));
    return file;
}

using QuestionTable = std::array<Question, QuestionCount>;

// Section [item n] holds question n, then its options top to bottom as the
// window shows them. On even questions they run 自然型, 优雅型, 高尚型,
// 浪漫型, 戏剧型; on odd ones the 戏剧型 option moves to the top, so the order
// alone does not give the types away. Each option must describe the type its
// place scores for.
const QuestionTable& questions()
{
    static const QuestionTable table = [] {
        QuestionTable read;
        for (std::size_t i = 0; i < read.size(); ++i) {
            const QStringList lines = texts().paragraphs(QStringLiteral("item %1").arg(i + 1),
                                                         1 + qsizetype(read[i].options.size()));
            read[i].text = lines.first();
            for (std::size_t x = 0; x < read[i].options.size(); ++x)
                read[i].options[x] = lines[qsizetype(x) + 1];
        }
        return read;
    }();
    return table;
}

} // namespace

const Question& question(int n)
{
    // The window only asks for numbers in the list; should another slip
    // through, an empty text shows nothing rather than a wrong question.
    static const Question none;
    if (n < 1 || n > QuestionCount)
        return none;
    return questions()[static_cast<std::size_t>(n - 1)];
}

const QStringList& description(int type)
{
    // Section [type n] holds the paragraphs of type n. Most open with four
    // blanks. The others open with two U+E5E5 characters: those paragraphs
    // were typed with the byte pair A3 A0, which the old Chinese code page
    // showed as a blank and GB18030 maps to U+E5E5, and the result window
    // shows them as they were typed. Each type's description ends with the
    // one-line list of occupations that suit it.
    static const std::array<QStringList, 5> table = [] {
        std::array<QStringList, 5> read;
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = texts().paragraphs(QStringLiteral("type %1").arg(i + 1));
        return read;
    }();
    static const QStringList none;
    if (type < 1 || type > 5)
        return none;
    return table[static_cast<std::size_t>(type - 1)];
}

const QString& undecided()
{
    // The doubled 的 is the paragraph's settled wording, not a slip to correct.
    static const QString text = texts().paragraph(QStringLiteral("undecided"));
    return text;
}

} // namespace fout_texts
