#include "personality/fbase_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString Rule(76, QLatin1Char('_'));

// What one line of the article must be: exactly a text; a paragraph of a
// length, its indentation counted, that opens with a text; or a row of the
// table that opens with its columns.
struct Line {
    enum Kind { Exact, Paragraph, TableRow } kind;
    QString text;
    int length = 0;
};

Line exact(const QString& text)
{
    return {Line::Exact, text};
}

Line paragraph(int length, const QString& opening = {})
{
    return {Line::Paragraph, opening, length};
}

const Line Empty = exact({});
const Line RuleLine = exact(Rule);

Line heading(const QString& text)
{
    return exact(blanks(9) + text);
}

Line subEntry(const QString& text)
{
    return exact(blanks(15) + text);
}

// A row's columns up to where its trait phrase begins.
Line row(const QString& columns)
{
    return {Line::TableRow, columns};
}

const QList<Line>& expectedLines()
{
    static const QList<Line> lines = {
        RuleLine,
        Empty,
        exact(blanks(8) + "本目包含以下内容:"),
        RuleLine,
        Empty,
        exact(">>什么是性格"),
        Empty,
        exact(">>性格的情感特征和意志特征"),
        Empty,
        exact(">>性格结构:"),
        subEntry("荣格的“内倾型”和“外倾型”的性格理论"),
        subEntry("荣格的8种个性性格类型理论"),
        Empty,
        exact(">>性格成熟:"),
        subEntry("影响性格成熟的因素"),
        subEntry("气质与性格"),
        subEntry("环境与性格"),
        subEntry("性格成熟的相对性"),
        RuleLine,
        RuleLine,
        exact("正文:"),
        Empty,
        Empty,
        heading("什么是性格"),
        Empty,
        paragraph(299, "在中国，公元前5-4世纪的孔子提出了"),
        Empty,
        paragraph(242),
        Empty,
        paragraph(215),
        Empty,
        Empty,
        heading("性格的情感特征和意志特征"),
        Empty,
        paragraph(71, "性格是个性最鲜明的表现"),
        Empty,
        paragraph(205),
        Empty,
        paragraph(125),
        Empty,
        Empty,
        heading("性格结构: "),
        Empty,
        paragraph(372),
        Empty,
        paragraph(154),
        Empty,
        exact("功能 心态 代 表    个性特点"),
        row("思维 外倾 科学家   "),
        row("     内倾 哲学家   "),
        row("情感 外倾 女性     "),
        row("     内倾 女性     "),
        row("感觉 外倾 男性     "),
        row("     内倾 艺术家   "),
        row("直觉 外倾 /        "),
        row("     内倾 艺术家   "),
        Empty,
        Empty,
        heading("性格成熟:"),
        Empty,
        paragraph(35),
        Empty,
        paragraph(195),
        Empty,
        paragraph(286),
        Empty,
        paragraph(75),
        Empty,
        paragraph(103, "性格的成熟是相对的"),
    };
    return lines;
}

// A paragraph opens with four blanks or two ideographic spaces, then its text.
QString paragraphText(const QString& line)
{
    for (const QString& indent : {blanks(4), QStringLiteral(u"\u3000\u3000")}) {
        if (line.startsWith(indent) && !line.at(indent.size()).isSpace())
            return line.mid(indent.size());
    }
    return {};
}

} // namespace

TEST(FbaseArticle, Is3424CharactersIn69LinesJoinedWithCrLf)
{
    const QString article = fbase_texts::article();
    EXPECT_EQ(article.size(), 3424);
    EXPECT_EQ(article.count(QStringLiteral("\r\n")), 68);
    EXPECT_EQ(article.count(QLatin1Char('\r')), 68);
    EXPECT_EQ(article.count(QLatin1Char('\n')), 68);
    EXPECT_FALSE(article.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(article.split(QStringLiteral("\r\n")), fbase_texts::articleLines());
}

TEST(FbaseArticle, EveryLineHasItsShape)
{
    const QStringList lines = fbase_texts::article().split(QStringLiteral("\r\n"));
    const QList<Line>& expected = expectedLines();
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i].toStdString());
        const Line& want = expected[i];
        if (want.kind == Line::Exact) {
            EXPECT_EQ(lines[i], want.text);
        } else if (want.kind == Line::TableRow) {
            ASSERT_TRUE(lines[i].startsWith(want.text));
            ASSERT_GT(lines[i].size(), want.text.size());
            EXPECT_FALSE(lines[i].at(want.text.size()).isSpace());
        } else {
            EXPECT_EQ(lines[i].size(), want.length);
            const QString text = paragraphText(lines[i]);
            EXPECT_FALSE(text.isEmpty()) << "no paragraph indentation";
            EXPECT_TRUE(text.startsWith(want.text));
            // Chinese prose takes full-width punctuation.
            static const QRegularExpression halfWidth(QStringLiteral("[,.;:!?()\"]"));
            EXPECT_FALSE(text.contains(halfWidth));
        }
    }
}
