/*
 * Checks that the bundled temperament texts keep their exact layout: the article returned by
 * chbase_texts::article() is compared against the "article" paragraphs of the text resource, and
 * the questionnaire from chtest_texts::statementList() is split into lines and matched against
 * each numbered statement. Both tests pin sizes, blank lines, indentation and trailing blanks, so
 * any edit to either text shows up here as a count or position mismatch.
 */
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include "shell/textfile.h"
#include "temperament/chbase_texts.h"
#include "temperament/chtest_texts.h"
#include "temperament/temperamentscoring.h"
#include "tests/support/gbk.h"
#include "tests/support/printers.h"

namespace {

// The article's lines as its text file holds them.
QStringList articleLines()
{
    return TextFile(QStringLiteral(":/texts/temperament/chbase.txt"))
        .paragraphs(QStringLiteral("article"));
}

// Seventy-six underscores; four such lines divide the article, and one opens it.
const QString Rule = QString(76, QLatin1Char('_'));

// The eight section titles, listed in the same order as they appear in both the contents and the
// body.
const QStringList Headings = {
    "第一目 四种气质的特点",         "第二目 气质学说的提出", "第三目 气质的稳定性",
    "第四目 气质的高级神经活动学说", "第五目 气质和气质美",   "第六目 气质的评价",
    "第七目 气质与人的实践活动",     "第八目 气质与教育",
};

// The article's paragraphs in reading order: length with the four leading
// blanks, and the opening after them.
struct Paragraph {
    int length;
    const char* opening;
};
// Thirty-nine entries: the first sixteen come in fours (nerve traits, mental traits, typical
// behaviour, suited jobs) for the four types, and the remaining twenty-three are the sections'
// prose.
const Paragraph Paragraphs[] = {
    {49, "神经特点："},
    {61, "心理特点："},
    {203, "典型表现："},
    {49, "合适的职业："},
    {52, "神经特点："},
    {53, "心理特点："},
    {193, "典型表现："},
    {66, "适合职业："},
    {49, "神经特点："},
    {65, "心理特点："},
    {259, "典型表现："},
    {55, "适合职业："},
    {43, "神经特点："},
    {48, "心理特点："},
    {108, "典型表现："},
    {55, "适合职业："},
    {246, "古希腊医生希波克拉底"},
    {252, "几世纪以后，罗马医生"},
    {252, "在我国心理学界比较公认"},
    {359, "我国古代的思想家孔子"},
    {41, "近百年来，气质心理学"},
    {128, "现代心理学把气质理解"},
    {130, "气质是人典型的、稳定"},
    {89, "气质类型的很早表露，"},
    {196, "气质主要表现为人的心"},
    {292, "当然，心理活动的动力"},
    {179, "心理学根据气质是人的"},
    {310, "人的气质可分为4种类型"},
    {74, "人的气质类型可以通过"},
    {159, "很多人不懂得，气质和"},
    {138, "气质，似乎是人们熟知"},
    {269, "气质美，属于一种内在美"},
    {301, "人的气质本身无好坏之分"},
    {296, "气质不能决定一个人活动"},
    {364, "气质虽然在人的实践活动"},
    {167, "但是，在一些特殊职业中"},
    {191, "由于人们的气质各不相同"},
    {91, "当然，决不能孤立地考虑"},
    {120, "人的行为并是决定于气质"},
};

} // namespace

TEST(ChbaseArticle, HasItsDesignedShape)
{
    const QString article = chbase_texts::article();
    const QStringList lines = articleLines();
    // The character count and the line count are pinned together, so text that is reflowed without
    // changing its length still fails on the line count.
    EXPECT_EQ(article.size(), 6973);
    EXPECT_EQ(lines.size(), 138);
    EXPECT_FALSE(article.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(lines.first(), Rule);
    EXPECT_EQ(lines.count(Rule), 4);
    for (const char* fixed : {"请选择你要查阅的内容", "目录：", "正文：", "结束语", "1.多血质",
                              "2.胆汁质", "3.粘液质", "4.抑郁质"})
        EXPECT_EQ(lines.count(QString::fromUtf8(fixed)), 1) << fixed;

    // Each heading stands eight blanks in, once in the contents and once in
    // the body; the contents list them one blank line apart.
    qsizetype contents = lines.indexOf(QStringLiteral("目录："));
    // Heading i sits at contents + 1 + 2i, so the last one (i = 7) lands at contents + 15. That
    // leaves contents + 16 for the rule checked just after the loop.
    for (qsizetype i = 0; i < Headings.size(); ++i) {
        const QString heading = QStringLiteral("        ") + Headings[i];
        EXPECT_EQ(lines.count(heading), 2) << Headings[i].toStdString();
        EXPECT_EQ(lines[contents + 1 + 2 * i], heading);
    }
    EXPECT_EQ(lines[contents + 16], Rule); // no blank line before the third rule

    // The paragraphs, four blanks in, in order; section 7 opens with an empty
    // one, so three blank lines stand under its heading.
    QList<qsizetype> at;
    // A paragraph line has exactly four leading blanks. The fifth-character check excludes the
    // eight-blank headings.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("    ")) &&
            !lines[i].startsWith(QStringLiteral("     ")))
            at << i;
    }
    ASSERT_EQ(at.size(), std::size(Paragraphs));
    for (std::size_t p = 0; p < std::size(Paragraphs); ++p) {
        const QString& line = lines[at[static_cast<qsizetype>(p)]];
        SCOPED_TRACE(::testing::Message() << "paragraph " << p + 1);
        // Each length counts the four leading blanks as well.
        EXPECT_EQ(line.size(), Paragraphs[p].length);
        EXPECT_TRUE(line.mid(4).startsWith(QString::fromUtf8(Paragraphs[p].opening)));
    }
    // The last occurrence is used because the first one belongs to the contents list and not to
    // the body.
    const qsizetype seventh = lines.lastIndexOf(QStringLiteral("        ") + Headings[6]);
    EXPECT_EQ(lines.mid(seventh + 1, 3), QStringList(3, QString()));
    // The final line must be the last paragraph itself, so the article ends with no blank line
    // after it.
    EXPECT_EQ(lines.last(), lines[at.last()]);
    EXPECT_TRUE(lines[at[11]].endsWith(QLatin1Char(' '))); // 粘液质's 适合职业
}

TEST(ChtestStatements, TheListHasItsDesignedShape)
{
    const QString list = chtest_texts::statementList();
    // The list uses CRLF line breaks. Its 121 lines are the title followed by a blank line and a
    // statement line for each of sixty numbers.
    const QStringList lines = list.split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.size(), 1652);
    // The GBK byte count is pinned next to the QString length, because the two differ for the
    // Chinese characters.
    EXPECT_EQ(gbkBytes(list), 2649);
    ASSERT_EQ(lines.size(), 121);
    EXPECT_EQ(lines.first(), QStringLiteral("题目如下： "));
    for (int k = 1; k <= chtest_texts::StatementCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(lines[2 * k - 1].isEmpty());
        const QString& line = lines[2 * k];
        EXPECT_TRUE(line.startsWith(QStringLiteral("  %1.").arg(k)));
        EXPECT_TRUE(line.contains(chtest_texts::statement(k)));
        EXPECT_TRUE(line.endsWith(QLatin1Char(' ')));
        EXPECT_FALSE(chtest_texts::statement(k).isEmpty());
    }
    EXPECT_TRUE(chtest_texts::statement(1).startsWith(QStringLiteral("做事力求稳妥")));
    EXPECT_TRUE(lines.last().endsWith(QString(20, QLatin1Char(' '))));
}
