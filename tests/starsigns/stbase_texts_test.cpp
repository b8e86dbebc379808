#include <algorithm>
#include <iterator>

#include <QStringList>

#include <gtest/gtest.h>

#include "shell/textfile.h"
#include "starsigns/stbase_texts.h"
#include "tests/support/gbk.h"
#include "tests/support/printers.h"

namespace {

// The article's lines as its text file holds them.
QStringList articleLines()
{
    return TextFile(QStringLiteral(":/texts/starsigns/stbase.txt"))
        .paragraphs(QStringLiteral("article"));
}

const QString FrontRule = QString(76, QLatin1Char('_'));
const QString EndRule = QString(49, QLatin1Char('_'));
const QString DialogueEnd = QString(43, QLatin1Char('-'));

// The sections in reading order: the heading, the blanks before its block,
// the width of its rules of "=" and the number of lines it holds.
struct Section {
    const char* heading;
    int blanks;
    int ruleWidth;
    int lineCount;
};
const Section Sections[] = {
    {"漫话星象学说", 17, 12, 5},
    {"占星学的起源和发展", 15, 18, 4},
    {"占星学主要类别", 15, 14, 6},
    {"占星学与科学", 13, 12, 5},
    {"占星学和自然现象", 14, 16, 4},
    {"占星学和社会现象", 13, 16, 4},
    {"十二星座与人的性格", 16, 18, 9},
    {"十二星座与二十四节气", 16, 20, 2},
    {"十二星座的名字与起止时间", 16, 24, 15},
    {"十二星座与人类文明(故事)", 16, 24, 27},
    {"诞生石的传说", 9, 12, 4},
    {"诞生花的传说", 9, 12, 1},
    {"最常见的一组诞生石", 6, 18, 12},
    {"常见的一组星座诞生石诞生花", 6, 26, 12},
};
constexpr int SectionCount = static_cast<int>(std::size(Sections));

// Section 9 ends with this table, its header line first.
const QStringList NamesTable = {
    "正名      起止时间      英文               别名 ",
    "白羊座 （ 3/21--4/20 ） Aries 日名牡羊座",
    "金牛座 （ 4/21--5/20 ） Taurus 日名牡牛座",
    "双子座 （ 5/21--6/20 ） Gemini 古名阴阳座 ",
    "巨蟹座 （ 6/22--7/22 ） Cancer 日名名蟹座，误名天蟹座",
    "狮子座 （ 7/23--8/22 ） Leo日名狮座，古名师子座，误名天狮座 ",
    "处女座 （ 8/23-- 9/22） Virgo日名乙女座，俗名处女座，古名双女座 ",
    "天秤座 （ 9/23--10/22） Libra 日名天平座，俗名秤座 ",
    "天蝎座 （10/23--11/21） Scorpio日名蝎座",
    "射手座 （11/22--12/20） Sagittarius 日名人马座，误名天箭座、半人马座 ",
    "摩羯座 （12/21--1/19 ） Capricorn日名山羊座，古名磨羯座，误名魔羯座 ",
    "水瓶座 （ 1/20--2/18 ） Aquarius 日名宝瓶座，误名天瓶座 ",
    "双鱼座 （ 2/19--3/20 ） Pisces   日名鱼座，误名南鱼座 ",
};

// Section 14 is this table alone. It disagrees with the one above at some
// boundaries and keeps the traditional 黃; both are shown as written.
const QStringList StonesTable = {
    "白羊座 03/21-03/31 海蓝宝石 04/01-04/19 钻石 星座花: 木 槿。",
    "金牛座 04/20-04/30 钻石 05/01-05/20 祖母绿  星座花: 矮牵牛。",
    "双子座 05/21-05/31 祖母绿06/01-06/21 珍珠 星座花: 玫 瑰。",
    "巨蟹座 06/22-06/30 珍珠  07/01-07/22 红宝石 星座花: 洋桔梗。",
    "狮子座 07/23-07/31 红宝石 08/01-08/22 橄榄石 星座花: 向日葵。",
    "处女座 08/23-08/31 橄榄石  09/01-09/22 蓝宝石 星座花: 大理花。",
    "天秤座 09/23-09/30 蓝宝石 10/01-10/23 碧玺  星座花: 波斯菊。",
    "天蝎座 10/24-10/31 碧玺  11/01-11/21 黃宝石  星座花: 秋海棠。",
    "射手座 11/22-11/30 黃宝石  12/01-12/21 绿松石  星座花: 蝴蝶兰。",
    "摩羯座 12/22-12/31 青金石 01/01-01/19 石榴石 星座花: 满天星。",
    "水瓶座 01/20-01/31 石榴石 02/01-02/18 紫水晶  星座花: 银 柳。",
    "双鱼座 02/19-02/29 紫水晶 03/01-03/20 海蓝宝石  星座花: 郁金香。",
};

enum Indent { None, Ideographic2, Blanks4, IdeographicBlanks2, Blanks8 };

QString indentText(Indent indent)
{
    switch (indent) {
    case None:
        return {};
    case Ideographic2:
        return QStringLiteral("\u3000\u3000");
    case Blanks4:
        return QStringLiteral("    ");
    case IdeographicBlanks2:
        return QStringLiteral("\u3000  ");
    case Blanks8:
        return QStringLiteral("        ");
    }
    return {};
}

// The article's paragraphs in reading order, the tables and the closing rule
// of the dialogue aside: section, indentation, length with the indentation,
// and the opening after it.
struct Paragraph {
    int section;
    Indent indent;
    int length;
    const char* opening;
};
const Paragraph Paragraphs[] = {
    {1, Ideographic2, 546, "星相学，或称占星术(ASTROLOGY)，"},
    {1, Ideographic2, 117, "占星学的源头"},
    {1, Ideographic2, 103, "后来，这套学"},
    {1, Ideographic2, 113, "在很长一段时"},
    {1, Ideographic2, 153, "17世纪以后"},
    {2, Ideographic2, 277, "西方占星学起源于公元前的古巴比伦"},
    {2, Ideographic2, 146, "占星学的命运"},
    {2, Ideographic2, 221, "20世纪50年代"},
    {2, Ideographic2, 133, "需要说明的是"},
    {3, None, 23, "占星术有几个主要的分支，但通常也作下面的分类："},
    {3, Blanks4, 89, "1、传统占星学："},
    {3, Blanks4, 98, "2、时事占星学："},
    {3, Blanks4, 92, "3、卜卦占星学："},
    {3, Blanks4, 80, "4、金融占星学："},
    {3, Blanks4, 92, "5、医药占星学："},
    {4, Blanks4, 170, "无论如何吹捧占星，"},
    {4, Blanks4, 119, "占星家的回答"},
    {4, Blanks4, 122, "1959年，"},
    {4, Blanks4, 111, "结果，占星师"},
    {4, Blanks4, 80, "看来，把占星"},
    {5, Blanks4, 127, "月有阴晴阳缺，人有悲欢离合。"},
    {5, Blanks4, 160, "满月之夜常被"},
    {5, Blanks4, 134, "日食在古代是"},
    {5, Blanks4, 80, "在占星学里，"},
    {6, Blanks4, 162, "说到占星学与社会现象，"},
    {6, Blanks4, 111, "细心的人会发"},
    {6, Blanks4, 119, "其实，严谨的"},
    {6, Blanks4, 104, "用这样的眼光"},
    {7, Ideographic2, 77, "通常所说的“星座”就是西方占星学的简化称谓。"},
    {7, Ideographic2, 121, "从地球上看，"},
    {7, Ideographic2, 90, "太阳代表一个"},
    {7, Ideographic2, 92, "一张完整的出"},
    {7, IdeographicBlanks2, 90, "还有一个常被"},
    {7, Ideographic2, 73, "因此，出生在"},
    {7, Ideographic2, 87, "更重要的是，"},
    {7, Ideographic2, 75, "所以，当你觉"},
    {7, Ideographic2, 63, "当然，性格的"},
    {8, Ideographic2, 159, "现在来看星座，那我们应观察下农历二十四节气。"},
    {8, Ideographic2, 148, "春分和秋分是"},
    {9, Blanks4, 141, "由于地区的不同，"},
    {9, Blanks4, 119, "至于星座的起"},
    {10, Ideographic2, 32, "十二星座？"},
    {10, Ideographic2, 30, "先别急着下结"},
    {10, Ideographic2, 22, "星座和历史？"},
    {10, Ideographic2, 31, "你先想想，古"},
    {10, Ideographic2, 29, "大概因为一年"},
    {10, Ideographic2, 64, "说对了一半。"},
    {10, Ideographic2, 20, "这么慢！那要"},
    {10, Ideographic2, 61, "一个星座占30度"},
    {10, Ideographic2, 20, "这么说，人类"},
    {10, Ideographic2, 78, "是啊。大约从"},
    {10, Ideographic2, 23, "那么现在呢？"},
    {10, Ideographic2, 64, "此后的2000年"},
    {10, Ideographic2, 22, "真有意思。可"},
    {10, IdeographicBlanks2, 60, "春分点是倒着"},
    {10, Ideographic2, 20, "再往前推，就"},
    {10, Ideographic2, 52, "对，一直推到"},
    {10, Ideographic2, 22, "狮身人面像？"},
    {10, Ideographic2, 73, "考古学界的主"},
    {10, Ideographic2, 19, "狮子的身体望"},
    {10, Ideographic2, 38, "这只是一种猜"},
    {10, Ideographic2, 23, "那么，双鱼座"},
    {10, Ideographic2, 37, "是水瓶座时代"},
    {10, Ideographic2, 15, "水瓶座时代会"},
    {10, Ideographic2, 51, "据说水瓶座象"},
    {10, Ideographic2, 65, "听起来倒让人"},
    {10, Ideographic2, 39, "是啊，说着说"},
    {11, Blanks4, 152, "地球诞生----宇宙开始，"},
    {11, Blanks4, 123, "诞生石的讲究"},
    {11, Blanks4, 68, "一般说来，人"},
    {11, Blanks4, 72, "佩戴诞生石，"},
    {12, Blanks8, 239, "生日可说是一年当中最特别的日子。"},
    {13, Blanks4, 85, "一月：石榴石（Garnet）----"},
    {13, Blanks4, 85, "二月：紫水晶（Amethyst）----"},
    {13, Blanks4, 87, "三月：海蓝宝石（Aquamarine）----"},
    {13, Blanks4, 86, "四月：钻石（Diamond）----"},
    {13, Blanks4, 84, "五月：祖母绿（Emerald）----"},
    {13, Blanks4, 82, "六月：珍珠（Pearl）----"},
    {13, Blanks4, 84, "七月：红宝石（Ruby）----"},
    {13, Blanks4, 84, "八月：橄榄石（Peridot）----"},
    {13, Blanks4, 86, "九月：蓝宝石（Sapphire）----"},
    {13, Blanks4, 86, "十月：碧玺（Tourmaline）----"},
    {13, Blanks4, 82, "十一月：黄宝石（Topaz）----"},
    {13, Blanks4, 86, "十二月： 绿松石（Turquoise）----"},
};

// The lines of one section between its heading block and the blank lines
// after it, read by the rule that one blank line stands between two lines,
// save where lines follow each other: the first two of section 1 and the
// rows of the tables.
bool followsDirectly(int section, int line)
{
    return (section == 1 && line == 1) || (section == 9 && line >= 3) ||
           (section == 14 && line >= 1);
}

// The article cut into its front matter, its sections' lines and what follows
// the last section, checking the heading blocks and blank lines between them
// on the way. The paragraphs are the sections' lines without the tables and
// the rule that closes the dialogue.
struct Reading {
    QStringList front;
    QList<QStringList> sections;
    QStringList paragraphs;
    QStringList tail;
};

Reading read(const QStringList& lines)
{
    Reading reading;
    qsizetype at = 0;
    auto take = [&]() { return at < lines.size() ? lines[at++] : QString(); };
    auto expectEmpty = [&](const char* where) {
        const QString line = take();
        EXPECT_TRUE(line.isEmpty()) << where << ", line " << at << ": " << line.toStdString();
    };
    for (int i = 0; i < 24; ++i)
        reading.front << take();
    for (int s = 1; s <= SectionCount; ++s) {
        SCOPED_TRACE(::testing::Message() << "section " << s);
        const Section& section = Sections[s - 1];
        const QString heading = QString::fromUtf8(section.heading);
        const QString rule(section.ruleWidth, QLatin1Char('='));
        // Section 4's heading stands one ideographic space and 11 blanks in,
        // as wide as its rules' 13 blanks.
        const QString headingIndent = s == 4
                                          ? QStringLiteral("\u3000") + QString(11, QLatin1Char(' '))
                                          : QString(section.blanks, QLatin1Char(' '));
        const QString ruleIndent = QString(section.blanks, QLatin1Char(' '));
        EXPECT_EQ(take(), ruleIndent + rule);
        EXPECT_EQ(take(), headingIndent + heading);
        EXPECT_EQ(take(), ruleIndent + rule);
        if (s != 1)
            expectEmpty("under the heading");
        QStringList content;
        for (int k = 0; k < section.lineCount; ++k) {
            if (k > 0 && !followsDirectly(s, k))
                expectEmpty("between lines");
            content << take();
        }
        if (s != SectionCount) {
            expectEmpty("after the section");
            expectEmpty("after the section");
        }
        reading.sections << content;
        if (s == 9)
            content = content.mid(0, 2);
        else if (s == 10)
            content.removeLast();
        else if (s == 14)
            content.clear();
        reading.paragraphs << content;
    }
    while (at < lines.size())
        reading.tail << take();
    return reading;
}

} // namespace

TEST(StbaseArticle, HasItsSizeAndLineEnds)
{
    const QString article = stbase_texts::article();
    const QStringList& lines = articleLines();
    EXPECT_EQ(lines.size(), 288);
    EXPECT_EQ(article.size(), 11258);
    EXPECT_EQ(gbkBytes(article), 19353);
    EXPECT_EQ(article.count(QStringLiteral("\r\n")), 287);
    EXPECT_FALSE(article.endsWith(QLatin1Char('\n')));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            << line.toStdString();
}

TEST(StbaseArticle, OpensWithTheMottoAndTheContents)
{
    const Reading reading = read(articleLines());
    QStringList expected = {
        QString(),
        QString(),
        FrontRule,
        QStringLiteral("如果你对占星学不以为然，那么，我想对你说，你可以不去相信它，"
                       "但你应该去了解它 "),
        FrontRule,
        QStringLiteral("本目包含以下内容："),
    };
    // The contents write the story's parentheses full-width, its heading
    // half-width.
    for (const Section& section : Sections)
        expected << QStringLiteral("        ") +
                        QString::fromUtf8(section.heading)
                            .replace(QStringLiteral("(故事)"), QStringLiteral("（故事）"));
    expected << FrontRule << QStringLiteral("正文：") << QString() << QString();
    EXPECT_EQ(reading.front, expected);
    EXPECT_EQ(reading.front[15], QStringLiteral("        十二星座与人类文明（故事）"));
}

TEST(StbaseArticle, FramesEachSectionAndEndsWithItsRule)
{
    const Reading reading = read(articleLines());
    ASSERT_EQ(reading.sections.size(), SectionCount);
    EXPECT_EQ(reading.tail, QStringList{EndRule});
    // A rule is as wide as its heading: two columns a Chinese character.
    for (const Section& section : Sections) {
        int columns = 0;
        for (const QChar c : QString::fromUtf8(section.heading))
            columns += c.unicode() < 0x80 ? 1 : 2;
        EXPECT_EQ(columns, section.ruleWidth) << section.heading;
    }
}

TEST(StbaseArticle, KeepsBothSignTablesAsWritten)
{
    const Reading reading = read(articleLines());
    ASSERT_EQ(reading.sections.size(), SectionCount);
    EXPECT_EQ(reading.sections[8].mid(2), NamesTable);
    EXPECT_EQ(reading.sections[13], StonesTable);
}

TEST(StbaseArticle, EndsTheDialogueOnTheSpring)
{
    const Reading reading = read(articleLines());
    ASSERT_EQ(reading.sections.size(), SectionCount);
    const QStringList& dialogue = reading.sections[9];
    EXPECT_EQ(dialogue.last(), DialogueEnd);
    EXPECT_TRUE(dialogue[dialogue.size() - 2].endsWith(QStringLiteral("春天到了。")));
}

TEST(StbaseArticle, ParagraphsHaveTheirIndentsLengthsAndOpenings)
{
    const Reading reading = read(articleLines());
    ASSERT_EQ(reading.paragraphs.size(), std::size(Paragraphs));
    for (std::size_t p = 0; p < std::size(Paragraphs); ++p) {
        const Paragraph& expected = Paragraphs[p];
        const QString& line = reading.paragraphs[static_cast<qsizetype>(p)];
        SCOPED_TRACE(::testing::Message()
                     << "paragraph " << p + 1 << ", section " << expected.section);
        const QString indent = indentText(expected.indent);
        EXPECT_TRUE(line.startsWith(indent));
        EXPECT_FALSE(line.mid(indent.size(), 1).trimmed().isEmpty()) << "more indented";
        EXPECT_EQ(line.size(), expected.length);
        EXPECT_TRUE(line.mid(indent.size()).startsWith(QString::fromUtf8(expected.opening)))
            << line.left(30).toStdString();
    }
}

TEST(StbaseArticle, ParagraphsShareOutTheirIndentsAndLengths)
{
    const Reading reading = read(articleLines());
    int counts[Blanks8 + 1] = {};
    qsizetype longest = 0;
    for (const QString& line : reading.paragraphs) {
        longest = std::max(longest, line.size());
        for (Indent indent : {Blanks8, Blanks4, IdeographicBlanks2, Ideographic2, None}) {
            const QString text = indentText(indent);
            if (line.startsWith(text)) {
                ++counts[indent];
                break;
            }
        }
    }
    EXPECT_EQ(counts[Ideographic2], 44);
    EXPECT_EQ(counts[Blanks4], 36);
    EXPECT_EQ(counts[IdeographicBlanks2], 2);
    EXPECT_EQ(counts[Blanks8], 1);
    EXPECT_EQ(counts[None], 1);
    EXPECT_EQ(longest, 546);
}
