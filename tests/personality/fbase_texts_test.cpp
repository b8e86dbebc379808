/*
 * Checks the article text from fbase_texts::article() two ways: against the resource file it comes
 * from, and against a table that gives the shape of each line. expectedLines builds that table in
 * file order with the small builders text, entry, subEntry, heading, paragraph and row.
 * EveryLineHasItsShape walks the file's lines and the table together and picks its checks by each
 * entry's kind. The contents test pairs every ">>" entry with a heading that stands exactly 9
 * blanks in.
 */
#include "personality/fbase_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "shell/textfile.h"
#include "tests/support/printers.h"

namespace {

// The article's lines as its text file holds them.
QStringList articleLines()
{
    // The first test checks that this equals article() split on CRLF, so the shape checks made on
    // these lines also hold for the returned text.
    return TextFile(QStringLiteral(":/texts/personality/fbase.txt"))
        .paragraphs(QStringLiteral("article"));
}

// The shape of one line of the article. Text lines stand a number of blanks
// in; paragraphs open with two ideographic spaces; table rows open with their
// columns. Lengths count the indentation.
struct Line {
    // kind picks the checks. indent is read only for Text lines. opening is matched after the
    // indent for Text, after the two ideographic spaces for Paragraph, and from column 0 for
    // TableRow.
    enum Kind { Empty, Rule, Text, Paragraph, TableRow } kind;
    int indent = 0;
    int length = 0;
    QString opening = {};
};

// An empty line is checked only by its length, which keeps its default of 0, so a line holding
// nothing but blanks fails.
const Line EmptyLine{Line::Empty};
// The contents are framed by rules of underscores almost as wide as the box.
const Line RuleLine{Line::Rule, 0, 76};

// length counts the indent, so heading(14) is 9 blanks followed by 5 characters.
Line text(int indent, int length, const QString& opening = {})
{
    return {Line::Text, indent, length, opening};
}

// An entry of the contents: a section's heading after ">>".
Line entry(int length)
{
    // With indent 0 the ">>" sits at column 0, and that is the form the contents test strips two
    // characters from.
    return text(0, length, QStringLiteral(">>"));
}

// The contents' sub-entries stand 15 blanks in, the section headings 9.
Line subEntry(int length)
{
    // A sub-entry also begins with 9 blanks, but its tenth character is a blank as well, so the
    // contents test never takes it for a heading.
    return text(15, length);
}

Line heading(int length)
{
    return text(9, length);
}

// Indent stays 0 because the ideographic indent is checked on its own; length still counts its two
// characters.
Line paragraph(int length, const QString& opening = {})
{
    return {Line::Paragraph, 0, length, opening};
}

Line row(int length, const QString& columns)
{
    // opening carries the columns before the trait phrase; the shape test requires it to span
    // exactly TableTextColumn display widths.
    return {Line::TableRow, 0, length, columns};
}

const QList<Line>& expectedLines()
{
    // Built once. It must hold exactly one entry per line of the file, because the shape test
    // asserts that the sizes match before it indexes the table.
    static const QList<Line> lines = {
        RuleLine,
        EmptyLine,
        text(8, 17, QStringLiteral("本目")),
        RuleLine,
        EmptyLine,
        entry(7),
        EmptyLine,
        entry(14),
        EmptyLine,
        entry(7),
        subEntry(34),
        subEntry(28),
        EmptyLine,
        entry(7),
        subEntry(24),
        subEntry(20),
        subEntry(20),
        subEntry(23),
        RuleLine,
        RuleLine,
        text(0, 3, QStringLiteral("正文")),
        EmptyLine,
        EmptyLine,
        heading(14),
        EmptyLine,
        paragraph(299, QStringLiteral("在中国，公元前5-4世纪")),
        EmptyLine,
        paragraph(242),
        EmptyLine,
        paragraph(215),
        EmptyLine,
        EmptyLine,
        heading(21),
        EmptyLine,
        paragraph(71, QStringLiteral("性格是个性")),
        EmptyLine,
        paragraph(205),
        EmptyLine,
        paragraph(125),
        EmptyLine,
        EmptyLine,
        heading(15),
        EmptyLine,
        paragraph(372),
        EmptyLine,
        paragraph(154),
        EmptyLine,
        row(17, QStringLiteral("功能 心态 代 表    ")),
        row(39, QStringLiteral("思维 外倾 科学家   ")),
        row(38, QStringLiteral("     内倾 哲学家   ")),
        row(40, QStringLiteral("情感 外倾 女性     ")),
        row(40, QStringLiteral("     内倾 女性     ")),
        row(40, QStringLiteral("感觉 外倾 男性     ")),
        row(41, QStringLiteral("     内倾 艺术家   ")),
        row(42, QStringLiteral("直觉 外倾 /        ")),
        row(42, QStringLiteral("     内倾 艺术家   ")),
        EmptyLine,
        EmptyLine,
        heading(14),
        EmptyLine,
        paragraph(35),
        EmptyLine,
        paragraph(195),
        EmptyLine,
        paragraph(286),
        EmptyLine,
        paragraph(75),
        EmptyLine,
        paragraph(103, QStringLiteral("性格的成熟是相对的")),
    };
    return lines;
}

// At the fixed pitch a Chinese character is as wide as two blanks; the table's
// last column starts 19 blanks' widths in on every row.
int displayWidth(const QString& text)
{
    // Any code unit below 0x80 counts 1 and every other counts 2. For example, "思维 外倾 科学家   "
    // gives 4+1+4+1+6+3 = 19.
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

constexpr int TableTextColumn = 19;

bool opensWithText(const QString& line, qsizetype at)
{
    // False past the end of the line and false on any whitespace, so a line with an extra blank or
    // ideographic space where text should start fails.
    return line.size() > at && !line.at(at).isSpace();
}

} // namespace

TEST(FbaseArticle, Is3424CharactersIn69LinesJoinedWithCrLf)
{
    const QString article = fbase_texts::article();
    // The size counts UTF-16 code units, and the two characters of each CRLF are included.
    EXPECT_EQ(article.size(), 3424);
    EXPECT_EQ(article.count(QStringLiteral("\r\n")), 68);
    // Equal counts of "\r\n", '\r' and '\n' show that every CR is followed by LF and no bare CR or
    // LF exists.
    EXPECT_EQ(article.count(QLatin1Char('\r')), 68);
    EXPECT_EQ(article.count(QLatin1Char('\n')), 68);
    // With no final line break, splitting gives 69 parts rather than an empty 70th.
    EXPECT_FALSE(article.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(article.split(QStringLiteral("\r\n")), articleLines());
}

TEST(FbaseArticle, EveryLineHasItsShape)
{
    static const QString IdeographicIndent = QStringLiteral(u"\u3000\u3000");
    // ASCII punctuation that must not appear in a prose paragraph.
    static const QRegularExpression halfWidth(QStringLiteral("[,.;:!?()\"]"));
    const QStringList& lines = articleLines();
    const QList<Line>& expected = expectedLines();
    // Stops here on a mismatch so the loop never indexes past the end of either list.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line numbers in the trace start at 1, the way an editor shows the file.
        SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i].toStdString());
        const QString& line = lines[i];
        const Line& want = expected[i];
        // Checked for every kind, so an Empty entry requires a truly empty line.
        EXPECT_EQ(line.size(), want.length);
        switch (want.kind) {
        case Line::Empty:
            break;
        case Line::Rule:
            EXPECT_EQ(line, QString(want.length, QLatin1Char('_')));
            break;
        case Line::Text:
            EXPECT_EQ(line.left(want.indent), QString(want.indent, QLatin1Char(' ')));
            // The indent must be exactly want.indent blanks with text right after it, not more
            // blanks.
            EXPECT_TRUE(opensWithText(line, want.indent));
            EXPECT_TRUE(line.mid(want.indent).startsWith(want.opening));
            break;
        case Line::Paragraph:
            EXPECT_TRUE(line.startsWith(IdeographicIndent));
            EXPECT_TRUE(opensWithText(line, IdeographicIndent.size()));
            EXPECT_TRUE(line.mid(IdeographicIndent.size()).startsWith(want.opening));
            // Chinese prose takes full-width punctuation.
            EXPECT_FALSE(line.contains(halfWidth));
            break;
        case Line::TableRow:
            EXPECT_TRUE(line.startsWith(want.opening));
            EXPECT_TRUE(opensWithText(line, want.opening.size()));
            // This checks the table itself: since the line starts with the opening, the trait
            // phrase starts 19 widths in.
            EXPECT_EQ(displayWidth(want.opening), TableTextColumn);
            break;
        }
    }
}

// The contents list the four sections by their headings, in order.
TEST(FbaseArticle, TheContentsNameTheSectionsInOrder)
{
    QStringList entries;
    QStringList headings;
    for (const QString& line : articleLines()) {
        // Only lines whose tenth character is not a blank count as headings, which leaves out the
        // 15-blank sub-entries.
        if (line.startsWith(QStringLiteral(">>")))
            entries << line.mid(2);
        else if (line.startsWith(QString(9, QLatin1Char(' '))) && opensWithText(line, 9))
            headings << line.trimmed();
    }
    EXPECT_EQ(entries.size(), 4);
    // Entries are compared in order, so a reordered or renamed section fails even when the count
    // is right.
    EXPECT_EQ(entries, headings);
}
