/*
 * Checks the profile texts for topics 14 to 20 in two ways. Every row of Cells goes through
 * expectCellShape. Counts then fixes how many paragraphs each multi-paragraph text has, because
 * most of those rows leave their paragraph lengths empty and so fix only the whole length. The
 * window can change within a topic: 19 jx opens msg while the other topic-19 texts open msgmid,
 * and 16 tx opens msgbig while its neighbours open msgmid.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/starprofiles/cellshape.h"

namespace {

using starprofiles::Window;

// Topics 14 to 20. Only one-paragraph texts have their paragraph lengths
// fixed; the multi-paragraph ones fix their blanks and whole length. The
// topic-15 openings are those texts whole.
const CellShape Cells[] = {
    {14, "by", Window::Msgmid2, 89, {89}, {4}, "与白羊座恋爱的要诀"},
    {14, "jn", Window::Msgmid2, 85, {85}, {4}, "与金牛座恋爱要诀"},
    {14, "sz", Window::Msgmid2, 88, {88}, {4}, "与双子座的恋爱要诀"},
    {14, "jx", Window::Msgmid2, 100, {100}, {4}, "与巨蟹座的恋爱要诀"},
    {14, "szz", Window::Msgmid2, 86, {86}, {4}, "与狮子座的恋爱要诀"},
    {14, "cn", Window::Msgmid2, 87, {87}, {4}, "处女座恋爱要诀"},
    {14, "tc", Window::Msgmid2, 89, {89}, {4}, "与天秤座的恋爱要诀"},
    {14, "tx", Window::Msgmid2, 89, {89}, {4}, "与天蝎座的恋爱要诀"},
    {14, "ss", Window::Msgmid2, 97, {97}, {4}, "与射手座的恋爱要诀"},
    {14, "mj", Window::Msgmid2, 93, {93}, {4}, "与摩羯座的恋爱要诀"},
    {14, "sp", Window::Msgmid2, 93, {93}, {4}, "与水瓶座的恋爱要诀"},
    {14, "sy", Window::Msgmid2, 101, {101}, {4}, "与双鱼座恋爱要诀"},

    {15, "by", Window::Msg, 17, {17}, {4}, "白羊座——追求理想的爱情。"},
    {15, "jn", Window::Msg, 18, {18}, {4}, "金牛座——为了爱而奉献身心。"},
    {15, "sz", Window::Msg, 16, {16}, {4}, "双子座——感情和睦明朗。"},
    {15, "jx", Window::Msg, 16, {16}, {4}, "巨蟹座——纯真温柔的爱。"},
    {15, "szz", Window::Msg, 16, {16}, {4}, "狮子座——积极强烈的爱。"},
    {15, "cn", Window::Msg, 18, {18}, {4}, "处女座——充满罗曼蒂克的爱。"},
    {15, "tc", Window::Msg, 18, {18}, {4}, "天秤座——沉着冷静而有耐心。"},
    {15, "tx", Window::Msg, 18, {18}, {4}, "天蝎座——内心热情外表谨慎。"},
    {15, "ss", Window::Msg, 17, {17}, {4}, "射手座——轰轰烈烈的爱情。"},
    {15, "mj", Window::Msg, 19, {19}, {4}, "魔羯座——不擅交际，独来独往。"},
    {15, "sp", Window::Msg, 18, {18}, {4}, "水瓶座——有个性成熟的爱情。"},
    {15, "sy", Window::Msg, 18, {18}, {4}, "双鱼座——纯情与激情的结合。"},

    {16, "by", Window::Msgmid, 222, {222}, {4}, "◎白羊座  情场如"},
    {16, "jn", Window::Msgmid, 314, {314}, {4}, "◎金牛座  在你未"},
    {16, "sz", Window::Msgmid, 226, {226}, {4}, "◎双子座  如果爱"},
    {16, "jx", Window::Msgmid, 259, {259}, {4}, "◎巨蟹座  究竟是"},
    {16, "szz", Window::Msgmid, 407, {407}, {4}, "◎狮子座  老掉牙"},
    {16, "cn", Window::Msgmid, 198, {198}, {4}, "◎处女座  在你眼"},
    {16, "tc", Window::Msgmid, 289, {289}, {4}, "◎天秤座  看不出"},
    {16, "tx", Window::Msgbig, 483, {0, 481}, {4}, "◎天蝎座  这只沙"},
    {16, "ss", Window::Msgmid, 183, {183}, {4}, "飘忽的你永远在爱情"},
    {16, "mj", Window::Msgmid, 204, {204}, {4}, "◎摩羯座  摩羯座"},
    {16, "sp", Window::Msgmid, 437, {437}, {4}, "◎水瓶座  先看清"},
    {16, "sy", Window::Msgmid, 191, {191}, {4}, "爱情在你来说是生命"},

    {17, "by", Window::Msgmid, 129, {}, {3, 4, 4}, "执着、理想、狂热的"},
    {17, "jn", Window::Msgmid, 142, {}, {3, 4, 4}, "诚如牛的个性，金牛"},
    {17, "sz", Window::Msgmid, 119, {}, {3, 4, 4}, "结了婚的双子座没有"},
    {17, "jx", Window::Msgmid, 134, {}, {3, 4, 4}, "顾家、恋家的巨蟹，"},
    {17, "szz", Window::Msgmid, 138, {}, {3, 4, 4}, "在职场上叱吒风云的"},
    {17, "cn", Window::Msgmid, 134, {}, {3, 4, 4}, "他们其实没有想像中"},
    {17, "tc", Window::Msgmid, 133, {}, {3, 4, 4}, "他们害怕寂寞，但因"},
    {17, "tx", Window::Msgmid, 121, {}, {3, 4, 4}, "外冷内热，有时会让"},
    {17, "ss", Window::Msgmid, 124, {}, {3, 4, 4}, "不愿意接受束缚的星"},
    {17, "mj", Window::Msgmid, 140, {}, {3, 4, 4}, "他们很坚持什么身分"},
    {17, "sp", Window::Msgmid, 134, {}, {3, 4, 4}, "哪怕上了年纪，依然"},
    {17, "sy", Window::Msgmid, 148, {}, {3, 4, 4}, "双鱼男人体贴好相处"},

    {18, "by", Window::Msgmid2, 74, {74}, {3}, "对白羊座来说，太多"},
    {18, "jn", Window::Msgmid2, 67, {67}, {3}, "金牛座的情人则是典"},
    {18, "sz", Window::Msgmid2, 76, {76}, {3}, "双子座是喜欢尝试和"},
    {18, "jx", Window::Msgmid2, 57, {57}, {3}, "巨蟹座是很敏感的星"},
    {18, "szz", Window::Msgmid2, 54, {54}, {4}, "狮子座是偏好炫耀的"},
    {18, "cn", Window::Msgmid2, 39, {39}, {3}, "处女座不喜欢比较和"},
    {18, "tc", Window::Msgmid2, 38, {38}, {4}, "天秤座则欣赏举止优"},
    {18, "tx", Window::Msgmid2, 52, {52}, {4}, "天蝎座是典型的闷烧"},
    {18, "ss", Window::Msgmid2, 29, {29}, {3}, "射手座是倾向随性而"},
    {18, "mj", Window::Msgmid2, 34, {34}, {3}, "摩羯座想像力差，且"},
    {18, "sp", Window::Msgmid2, 31, {31}, {3}, "水瓶座讨厌对方和自"},
    {18, "sy", Window::Msgmid2, 82, {82}, {3}, "双鱼座则是以对方的"},

    {19, "by", Window::Msgmid, 41, {41}, {4}, "白羊座的财运  为"},
    {19, "jn", Window::Msgmid, 119, {}, {4}, "金牛座的财运  金"},
    {19, "sz", Window::Msgmid, 124, {}, {4}, "双子座的财运  具"},
    {19, "jx", Window::Msg, 36, {36}, {4}, "巨蟹座的财运  经"},
    {19, "szz", Window::Msgmid, 169, {}, {4}, "狮子座的财运  为"},
    {19, "cn", Window::Msgmid, 132, {}, {4}, "处女座的财运  较"},
    {19, "tc", Window::Msgmid, 159, {}, {4}, "天秤座的财运  有"},
    {19, "tx", Window::Msgmid, 111, {}, {4}, "天蝎座的财运  财"},
    {19, "ss", Window::Msgmid, 157, {}, {4}, "射手座的财运  财"},
    {19, "mj", Window::Msgmid, 45, {45}, {4}, "摩羯座的财运  要"},
    {19, "sp", Window::Msgmid, 181, {}, {4}, "水瓶座的财运  管"},
    {19, "sy", Window::Msgmid, 237, {}, {4}, "双鱼座的财运  金"},

    {20, "by", Window::Msgbig, 446, {}, {4}, "白羊座的男性可视为"},
    {20, "jn", Window::Msgbig, 593, {}, {4}, "这是一个喜欢安定的"},
    {20, "sz", Window::Msgbig, 645, {}, {4}, "从容不迫，和蔼可亲"},
    {20, "jx", Window::Msgbig, 600, {}, {4}, "至少从表面上看，这"},
    {20, "szz", Window::Msgbig, 524, {}, {4}, "这是一个气度不凡的"},
    {20, "cn", Window::Msgbig, 472, {}, {4}, "这是一个典型的独身"},
    {20, "tc", Window::Msgbig, 578, {}, {4}, "他对女人富有魅力，"},
    {20, "tx", Window::Msgbig, 437, {}, {4}, "绝对意识和强烈的欲"},
    // 射手's own opening: the table's opening is 天蝎's.
    {20, "ss", Window::Msgbig, 437, {}, {4}, "射手座的男性像一匹"},
    {20, "mj", Window::Msgbig, 555, {}, {4}, "摩羯座的男性很少表"},
    {20, "sp", Window::Msgbig, 444, {}, {4}, "宝瓶座的男性内心世"},
    {20, "sy", Window::Msgbig, 590, {}, {4}, "神秘，有些不可思议"},
};

// How many paragraphs each multi-paragraph text has, a leading empty one
// included; the shapes above leave their lengths open.
struct ParagraphCount {
    int topic;
    const char* sign;
    // This is the number of pieces the text splits into at CR LF, which is always one more than
    // its breaks. For 16 tx, a count of 2 means the leading empty paragraph plus one body,
    // matching its {0, 481}.
    int count;
};

// The rows run by topic, then by sign order. Texts not listed here have one paragraph, as the rows
// fixed in Cells show: 19 by, 19 jx and 19 mj at {41}, {36} and {45}, and every text of topics 14,
// 15 and 18.
const ParagraphCount Counts[] = {
    {16, "tx", 2}, {17, "by", 3}, {17, "jn", 3},  {17, "sz", 3},  {17, "jx", 3}, {17, "szz", 3},
    {17, "cn", 3}, {17, "tc", 3}, {17, "tx", 3},  {17, "ss", 3},  {17, "mj", 3}, {17, "sp", 3},
    {17, "sy", 3}, {19, "jn", 2}, {19, "sz", 2},  {19, "szz", 2}, {19, "cn", 2}, {19, "tc", 2},
    {19, "tx", 2}, {19, "ss", 2}, {19, "sp", 2},  {19, "sy", 2},  {20, "by", 8}, {20, "jn", 8},
    {20, "sz", 8}, {20, "jx", 8}, {20, "szz", 7}, {20, "cn", 7},  {20, "tc", 8}, {20, "tx", 8},
    {20, "ss", 8}, {20, "mj", 7}, {20, "sp", 8},  {20, "sy", 9},
};

TEST(ProfileTopics14To20, EveryCellHasItsShape)
{
    // A worked row: 16 tx has length 483, which is 0 for the leading empty paragraph, plus 2 for
    // its break, plus 481 for the body.
    for (const CellShape& cell : Cells)
        expectCellShape(cell);
}

TEST(ProfileTopics14To20, MultiParagraphTextsHaveTheirParagraphs)
{
    for (const ParagraphCount& cell : Counts) {
        // The signs are ASCII codes, so they are read as Latin-1 to build the key profileText
        // expects.
        const QString text = starprofiles::profileText(cell.topic, QString::fromLatin1(cell.sign));
        // split keeps empty pieces by default. A text that opens with CR LF therefore counts its
        // leading empty paragraph, so 16 tx gives 2 and not 1.
        EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), cell.count)
            << "topic " << cell.topic << ", " << cell.sign;
    }
}

} // namespace
