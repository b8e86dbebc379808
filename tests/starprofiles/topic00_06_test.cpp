/*
 * Fixes the shape of every profile text for topics 0 to 6, twelve signs each, in one table that a
 * single test walks row by row. Each row gives the topic, sign and window, then the text's whole
 * length, its paragraph lengths, the blanks before its paragraphs and its first words. Topics 0,
 * 2, 4 and 5 go to msgmid2 for every sign, and topics 1, 3 and 6 go to msgmid.
 */
#include <gtest/gtest.h>

#include "tests/starprofiles/cellshape.h"

namespace {

using starprofiles::Window;

// The first seven topics: origins, character, charm, style, beauty tips,
// keys to success and weak points, twelve signs each.
const CellShape Shapes[] = {
    {0, "by", Window::Msgmid2, 100, {100}, {4}, "白羊座(3月21日至"},
    {0, "jn", Window::Msgmid2, 94, {94}, {4}, "金牛座(4月21日～"},
    {0, "sz", Window::Msgmid2, 85, {85}, {4}, "双子座(5月22日～"},
    {0, "jx", Window::Msgmid2, 75, {75}, {4}, "巨蟹座(6月22日～"},
    {0, "szz", Window::Msgmid2, 79, {79}, {4}, "狮子座(7月23日～"},
    {0, "cn", Window::Msgmid2, 96, {96}, {4}, "处女座(8月24日～"},
    {0, "tc", Window::Msgmid2, 97, {97}, {4}, "天秤座(9月24日～"},
    {0, "tx", Window::Msgmid2, 96, {96}, {4}, "天蝎座(10月24日"},
    {0, "ss", Window::Msgmid2, 121, {121}, {4}, "射手座(11月23日"},
    {0, "mj", Window::Msgmid2, 109, {109}, {4}, "摩羯座(12月22日"},
    {0, "sp", Window::Msgmid2, 94, {94}, {4}, "水瓶座(1月21～2"},
    {0, "sy", Window::Msgmid2, 81, {81}, {4}, "双鱼座(2月20日～"},

    {1, "by", Window::Msgmid, 239, {93, 42, 100}, {4}, "白羊座是十二星座中的"},
    {1, "jn", Window::Msgmid, 362, {88, 178, 92}, {4}, "金牛座是黄道的第二个"},
    {1, "sz", Window::Msgmid, 310, {192, 41, 73}, {4}, "基本上，双子座人的意"},
    {1, "jx", Window::Msgmid, 371, {101, 200, 66}, {4}, "巨蟹座的人天生具有旺"},
    {1, "szz", Window::Msgmid, 285, {59, 126, 96}, {4}, "在十二星座中，狮子座"},
    {1, "cn", Window::Msgmid, 372, {145, 154, 69}, {4}, "处女座的特色是有丰富"},
    {1, "tc", Window::Msgmid, 287, {41, 91, 151}, {4}, "天秤座的人爱好美与和"},
    {1, "tx", Window::Msgmid, 373, {62, 222, 85}, {4}, "这个星座的人有著强烈"},
    {1, "ss", Window::Msgmid, 332, {118, 148, 62}, {4}, "这个星座出生的人崇尚"},
    {1, "mj", Window::Msgmid, 388, {176, 97, 111}, {4}, "就像是只走在高山绝壁"},
    {1, "sp", Window::Msgmid, 264, {116, 109, 35}, {4}, "这个星座常被称为“天"},
    {1, "sy", Window::Msgmid, 373, {178, 108, 83}, {4}, "双鱼座是古老轮回的结"},

    {2, "by", Window::Msgmid2, 46, {46}, {4}, "白羊座    活泼可"},
    {2, "jn", Window::Msgmid2, 42, {42}, {4}, "金牛座　　感性而富耐"},
    {2, "sz", Window::Msgmid2, 42, {42}, {4}, "双子座　　机灵活泼，"},
    {2, "jx", Window::Msgmid2, 44, {44}, {4}, "巨蟹座　　富同情心及"},
    {2, "szz", Window::Msgmid2, 48, {48}, {4}, "狮子座　　爽朗大方，"},
    {2, "cn", Window::Msgmid2, 43, {43}, {4}, "处女座　　聪明伶俐，"},
    {2, "tc", Window::Msgmid2, 50, {50}, {4}, "天秤座　　和平，和谐"},
    {2, "tx", Window::Msgmid2, 49, {49}, {4}, "天蝎座　　神秘，感性"},
    {2, "ss", Window::Msgmid2, 48, {48}, {4}, "射手座　　幽默风趣，"},
    {2, "mj", Window::Msgmid2, 46, {46}, {4}, "摩羯座　　谨慎，稳重"},
    {2, "sp", Window::Msgmid2, 41, {41}, {4}, "水瓶座　　飘逸，潇洒"},
    {2, "sy", Window::Msgmid2, 43, {43}, {4}, "双鱼座　　温柔，体贴"},

    {3, "by", Window::Msgmid, 268, {268}, {3}, "◎白羊座造型设计  造型设计宜采"},
    {3, "jn", Window::Msgmid, 191, {191}, {3}, "◎金牛座的造型设计  宜使用乡村"},
    {3, "sz", Window::Msgmid, 175, {175}, {3}, "◎双子座的造型设计： 造型宜自然"},
    {3, "jx", Window::Msgmid, 147, {147}, {3}, "◎巨蟹座造型设计  造型宜古典或"},
    {3, "szz", Window::Msgmid, 182, {182}, {3}, "◎狮子座造型设计： 造型宜引人注"},
    {3, "cn", Window::Msgmid, 303, {303}, {3}, "◎处女座造型设计  多用鲜花及布"},
    {3, "tc", Window::Msgmid, 185, {185}, {3}, "◎天秤座造型设计： 多用着重设计"},
    {3, "tx", Window::Msgmid, 173, {173}, {3}, "◎天蝎座的造型： 造型宜优雅和浪"},
    {3, "ss", Window::Msgmid, 215, {215}, {3}, "◎射手座造型设计  需要琥珀或蜜"},
    {3, "mj", Window::Msgmid, 163, {163}, {3}, "◎魔羯座造型设计  发型宜老练，"},
    {3, "sp", Window::Msgmid, 179, {179}, {3}, "◎水瓶座造型设计  造型上宜引人"},
    {3, "sy", Window::Msgmid, 133, {133}, {3}, "◎双鱼座造型设计： 双鱼座的诞生"},

    {4, "by", Window::Msgmid2, 60, {60}, {3}, "◎白羊座美化自己的绝招： 在讲话"},
    {4, "jn", Window::Msgmid2, 41, {41}, {3}, "◎金牛座美化自己的绝招： 表现大"},
    {4, "sz", Window::Msgmid2, 32, {32}, {3}, "◎双子座美化自己的绝招： 要谦虚"},
    {4, "jx", Window::Msgmid2, 59, {59}, {3}, "◎巨蟹座美化自己的绝招  学着释"},
    {4, "szz", Window::Msgmid2, 56, {56}, {3}, "◎狮子座美化自己的绝招：凡事都多"},
    {4, "cn", Window::Msgmid2, 51, {51}, {3}, "◎处女座美化自己的绝招： 何必要"},
    {4, "tc", Window::Msgmid2, 30, {30}, {3}, "◎天秤座美化自己的绝招：态度温和"},
    {4, "tx", Window::Msgmid2, 38, {38}, {3}, "◎天蝎座美化自己的绝招：自以为“"},
    {4, "ss", Window::Msgmid2, 49, {49}, {3}, "◎射手座美化自己的绝招： 要多一"},
    {4, "mj", Window::Msgmid2, 33, {33}, {3}, "◎摩羯座美化自己的绝招： 要能够"},
    {4, "sp", Window::Msgmid2, 60, {60}, {3}, "◎水瓶座美化自己的绝招： 或许水"},
    {4, "sy", Window::Msgmid2, 44, {44}, {3}, "◎双鱼座美化自己的绝招： 一切好"},

    {5, "by", Window::Msgmid2, 47, {47}, {3}, "◎白羊座迈向成功的诀窍： 短跑拿"},
    {5, "jn", Window::Msgmid2, 40, {40}, {3}, "◎金牛座迈向成功的诀窍： 努力承"},
    {5, "sz", Window::Msgmid2, 56, {56}, {3}, "◎双子座迈向成功的诀窍： 既然只"},
    {5, "jx", Window::Msgmid2, 53, {53}, {3}, "◎巨蟹座迈向成功的诀窍： 拿出“"},
    {5, "szz", Window::Msgmid2, 54, {54}, {3}, "◎狮子座迈向成功的诀窍： 对人慷"},
    {5, "cn", Window::Msgmid2, 30, {30}, {3}, "◎处女座迈向成功的诀窍： 给别人"},
    {5, "tc", Window::Msgmid2, 48, {48}, {3}, "◎天秤座迈向成功的诀窍： 除了诚"},
    {5, "tx", Window::Msgmid2, 90, {90}, {3}, "◎天蝎座迈向成功的诀窍： 虚心认"},
    {5, "ss", Window::Msgmid2, 50, {50}, {3}, "◎射手座迈向成功的诀窍：  不要"},
    {5, "mj", Window::Msgmid2, 39, {39}, {3}, "◎摩羯座迈向成功的诀窍:  摩羯"},
    {5, "sp", Window::Msgmid2, 39, {39}, {3}, "◎水瓶座迈向成功的诀窍： 多些“"},
    {5, "sy", Window::Msgmid2, 64, {64}, {3}, "◎双鱼座迈向成功的诀窍： 对双鱼"},

    {6, "by", Window::Msgmid, 190, {99, 89}, {4}, "◎白羊座的不足： 对事情没有耐性"},
    {6, "jn", Window::Msgmid, 121, {77, 42}, {4}, "◎金牛座的不足： 自私自利，太去"},
    {6, "sz", Window::Msgmid, 103, {60, 41}, {4}, "◎双子座的不足： 一副自认为比别"},
    {6, "jx", Window::Msgmid, 129, {56, 71}, {4}, "◎巨蟹座的不足： 超敏感的情绪让"},
    {6, "szz", Window::Msgmid, 112, {55, 55}, {3, 4}, "◎狮子座的不足： 总是自以为是地"},
    {6, "cn", Window::Msgmid, 197, {92, 103}, {4}, "◎处女座的不足： 处女座真是只嘴"},
    {6, "tc", Window::Msgmid, 160, {105, 53}, {3, 4}, "◎天秤座的不足： 天秤座是一个“"},
    {6, "tx", Window::Msgmid, 227, {132, 93}, {3, 4}, "◎天蝎座的不足： 天蝎座被认为恶"},
    {6, "ss", Window::Msgmid, 211, {105, 104}, {4}, "◎射手座的不足： 美其名“心直口"},
    {6, "mj", Window::Msgmid, 216, {116, 98}, {4}, "◎摩羯座的不足： 摩羯座为了维护"},
    {6, "sp", Window::Msgmid, 156, {72, 82}, {4}, "◎水瓶座的不足： 水瓶座对人总是"},
    {6, "sy", Window::Msgmid, 232, {137, 93}, {4}, "◎双鱼座的不足：说双鱼座没有个性"},
};

// A worked row: topic 1 by has three paragraphs of 93, 42 and 100 characters, which sum to 235.
// The remaining 4 of its length 239 are the two CR LF breaks between them, counted as two each,
// and its single blank count of 4 applies to all three paragraphs.
TEST(ProfileTopics0To6, EveryCellHasItsShape)
{
    // Rows are checked in table order. In a two-value blanks list such as 6 szz {3, 4}, the first
    // paragraph opens with 3 blanks and the second with 4; its lengths 55 + 55 plus one break of 2
    // give 112. Openings are matched as written, so a row with ASCII spaces and one with
    // full-width spaces expect different text.
    for (const CellShape& shape : Shapes)
        expectCellShape(shape);
}

} // namespace
