#include <algorithm>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "colour/cobase_texts.h"
#include "tests/support/printers.h"

namespace {

const QString Break = QStringLiteral("\r\n");

QStringList articleLines()
{
    return cobase_texts::article().split(Break);
}

QString indented(int blanks, const QString& text)
{
    return QString(blanks, QLatin1Char(' ')) + text;
}

// The lines that are the same whatever the prose says: rules, contents,
// headings in their frames, the list's group labels and the empty lines.
struct FixedLine {
    int line;
    QString text;
};

QList<FixedLine> fixedLines()
{
    const QString rule(47, QLatin1Char('='));
    const QString frame(14, QLatin1Char('+'));
    const QString shortFrame(6, QLatin1Char('+'));
    QList<FixedLine> lines = {
        {2, rule},
        {3, indented(8, QStringLiteral("本目包含内容如下，选择您感兴趣的查阅"))},
        {4, rule},
        {5, QStringLiteral("内容列表：")},
        {6, indented(8, QStringLiteral("色彩的象征意义"))},
        {8, indented(8, QStringLiteral("色彩的感情规律"))},
        {10, indented(8, QStringLiteral("色彩分析的应用"))},
        {12, indented(8, QStringLiteral("结束语"))},
        {14, rule},
        {17, indented(14, frame)},
        {18, indented(14, QStringLiteral("色彩的象征意义"))},
        {19, indented(14, frame)},
        {29, indented(4, QStringLiteral("暖色调："))},
        {33, indented(4, QStringLiteral("冷色调："))},
        {36, indented(4, QStringLiteral("中间色："))},
        {40, indented(4, QStringLiteral("过渡色："))},
        {46, indented(13, frame)},
        {47, indented(13, QStringLiteral("色彩的感情规律"))},
        {48, indented(13, frame)},
        {55, indented(13, frame)},
        {56, indented(13, QStringLiteral("色彩分析的应用"))},
        {57, indented(13, frame)},
        {64, indented(13, shortFrame)},
        {65, indented(13, QStringLiteral("结束语"))},
        {66, indented(13, shortFrame)},
    };
    for (int empty :
         {1, 7, 9, 11, 13, 15, 16, 20, 22, 24, 26, 28, 44, 45, 49, 51, 53, 54, 58, 60, 62, 63})
        lines.append({empty, QString()});
    return lines;
}

// A line of prose: where it stands, how far in, its length with the blanks
// and how it opens after them.
struct ProseLine {
    int line;
    int indent;
    int length;
    const char* opening;
};

const ProseLine Prose[] = {
    // The sections' paragraphs.
    {21, 4, 44, "观看色彩时，由于受到色彩的视觉刺激"},
    {23, 4, 86, "色彩有冷暖感。"},
    {25, 4, 69, "色彩有兴奋感与沉静感。"},
    {27, 4, 52, "按照人们的感受，"},
    {50, 4, 89, "色彩能使人产生联想和感情，"},
    {52, 4, 126, "利用色彩感情规律，"},
    {59, 4, 56, "色彩分析可应用于"},
    {61, 4, 116, "此外,在企业色彩文化中，"},
    {67, 4, 42, "Kerrowin提供的色彩分析只是简单的理论，"},
    // The symbol list's colours.
    {30, 10, 29, "红色，象征"},
    {31, 10, 28, "黄色象征"},
    {32, 10, 23, "橙色象征"},
    {34, 10, 29, "黑色象征"},
    {35, 10, 32, "蓝色象征"},
    {37, 10, 24, "黄绿色象征"},
    {38, 10, 21, "红紫色象征"},
    {39, 10, 20, "紫色象征"},
    {41, 10, 26, "粉色象征"},
    {42, 10, 26, "白色象征"},
    {43, 10, 42, "绿色表示信心"},
};

// The list's last colour of each group closes it with a full stop; the others
// end in a semicolon.
const int GroupEnds[] = {32, 35, 39, 43};

} // namespace

TEST(CobaseArticle, HasItsDesignedSize)
{
    const QString article = cobase_texts::article();
    EXPECT_EQ(article.size(), 1651);
    EXPECT_EQ(article.count(Break), 66);
    EXPECT_EQ(article.count(QLatin1Char('\n')), 66); // no lone line feed
    EXPECT_EQ(article.count(QLatin1Char('\r')), 66);
    EXPECT_TRUE(article.startsWith(Break));
    EXPECT_FALSE(article.endsWith(Break));
    EXPECT_EQ(articleLines().size(), 67);
}

TEST(CobaseArticle, EveryLineHasItsPlace)
{
    const QStringList lines = articleLines();
    ASSERT_EQ(lines.size(), 67);
    QList<int> seen(68, 0);
    for (const FixedLine& fixed : fixedLines()) {
        EXPECT_EQ(lines[fixed.line - 1], fixed.text) << "line " << fixed.line;
        ++seen[fixed.line];
    }
    for (const ProseLine& prose : Prose) {
        SCOPED_TRACE(::testing::Message() << "line " << prose.line);
        const QString& line = lines[prose.line - 1];
        EXPECT_EQ(line.size(), prose.length);
        EXPECT_TRUE(line.startsWith(indented(prose.indent, QString())));
        EXPECT_FALSE(line.at(prose.indent).isSpace());
        EXPECT_TRUE(line.mid(prose.indent).startsWith(QString::fromUtf8(prose.opening)));
        ++seen[prose.line];
    }
    for (int line = 1; line <= 67; ++line)
        EXPECT_EQ(seen[line], 1) << "line " << line << " is described once";
}

TEST(CobaseArticle, KeepsItsPunctuation)
{
    const QStringList lines = articleLines();
    ASSERT_EQ(lines.size(), 67);
    // The list's introduction ends in a colon and two blanks.
    EXPECT_TRUE(lines[26].endsWith(QStringLiteral("：  ")));
    for (const ProseLine& prose : Prose) {
        if (prose.indent != 10)
            continue;
        const bool last = std::find(std::begin(GroupEnds), std::end(GroupEnds), prose.line) !=
                          std::end(GroupEnds);
        EXPECT_TRUE(
            lines[prose.line - 1].endsWith(last ? QStringLiteral("。") : QStringLiteral("；")))
            << "line " << prose.line;
    }
    // 绿色's entry keeps two narrow commas, each with a blank after it.
    EXPECT_EQ(lines[42].count(QStringLiteral(", ")), 2);
    EXPECT_EQ(lines[42].count(QLatin1Char(',')), 2);
}
