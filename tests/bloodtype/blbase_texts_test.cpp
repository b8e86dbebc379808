#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "bloodtype/blbase_texts.h"
#include "tests/support/printers.h"

namespace {

const QString Rule = QString(76, QLatin1Char('_'));
const QString Heading = QString(8, QLatin1Char(' '));
const QString Blanks = QStringLiteral("    ");
const QString Ideographic = QString(2, QChar(0x3000));

// The lines that are not paragraphs, by their number from 1; every line
// between them that is neither listed here nor a paragraph is empty.
struct FixedLine {
    int line;
    QString text;
};
const FixedLine FixedLines[] = {
    {2, Rule},
    {3, QStringLiteral("本目包含以下内容：")},
    {4, Heading + QStringLiteral(">>星象学说与血型研究的区别")},
    {5, Heading + QStringLiteral(">>血型研究的动态")},
    {6, Heading + QStringLiteral(">>血型的医学知识")},
    {7, Rule},
    {8, QStringLiteral("正文：")},
    {10, Heading + QStringLiteral("星象学说与血型研究的区别")},
    {16, Heading + QStringLiteral("血型研究的动态")},
    // The contents name the third section more fully than its heading does.
    {27, Heading + QStringLiteral("医学知识")},
};

// The nine paragraphs: line, indentation, length with it, and the first
// twelve characters after it.
struct Paragraph {
    int line;
    QString indent;
    int length;
    QString opening;
};
const Paragraph Paragraphs[] = {
    {13, Blanks, 183, QStringLiteral("星座研究与血型研究有相同")},
    {18, Blanks, 222, QStringLiteral("1901年，奥地利维也纳")},
    {20, Blanks, 133, QStringLiteral("我国在血型研究上，基本还")},
    {22, Blanks, 87, QStringLiteral("虽然说血型研究成果不像一")},
    {24, Ideographic, 48, QStringLiteral("血型的研究成果，正引起千")},
    {29, Blanks, 178, QStringLiteral("决定一个血型的因素之一就")},
    {31, Blanks + Ideographic, 139, QStringLiteral("如果一个人身上没有任何一")},
    {33, Blanks, 64, QStringLiteral("作为血型，最重要的一点就")},
    {35, Blanks, 126, QStringLiteral("自1901年以来，人们相")},
};

QStringList articleLines()
{
    return blbase_texts::article().split(QStringLiteral("\r\n"));
}

} // namespace

TEST(BlbaseArticle, HasItsDesignedLength)
{
    const QString article = blbase_texts::article();
    EXPECT_EQ(article.size(), 1515);
    EXPECT_TRUE(article.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(article.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(articleLines().size(), 35);
}

TEST(BlbaseArticle, EveryLineIsInItsPlace)
{
    const QStringList lines = articleLines();
    ASSERT_EQ(lines.size(), 35);
    QStringList expected(35, QString());
    for (const FixedLine& fixed : FixedLines)
        expected[fixed.line - 1] = fixed.text;
    for (const Paragraph& paragraph : Paragraphs)
        expected[paragraph.line - 1] = lines[paragraph.line - 1];
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(BlbaseArticle, ParagraphsHaveTheirIndentationLengthAndOpening)
{
    const QStringList lines = articleLines();
    ASSERT_EQ(lines.size(), 35);
    for (const Paragraph& paragraph : Paragraphs) {
        const QString& line = lines[paragraph.line - 1];
        SCOPED_TRACE(::testing::Message() << "line " << paragraph.line);
        EXPECT_EQ(line.size(), paragraph.length);
        EXPECT_TRUE(line.startsWith(paragraph.indent));
        // No further blank may widen the indentation.
        EXPECT_EQ(line.mid(paragraph.indent.size(), paragraph.opening.size()), paragraph.opening);
    }
    // The first paragraph keeps the one blank it ends with; no other
    // paragraph ends in one.
    EXPECT_TRUE(lines[12].endsWith(QLatin1Char(' ')));
    EXPECT_FALSE(lines[12].endsWith(QStringLiteral("  ")));
    for (const Paragraph& paragraph : Paragraphs) {
        if (paragraph.line != 13) {
            EXPECT_FALSE(lines[paragraph.line - 1].endsWith(QLatin1Char(' '))) << paragraph.line;
        }
    }
}
