/*
 * Fixes the shapes of the profile texts for topics 7 to 13, twelve signs each, and checks every
 * row with expectCellShape. Topics 7 to 12 open msgmid2 for every sign, and topic 13 opens msgmid,
 * except for tx, whose text goes to msgbig. The rows follow the same field order as the other
 * topic tables: topic, sign, window, whole length, paragraph lengths, blanks and opening.
 */
#include <gtest/gtest.h>

#include "tests/starprofiles/cellshape.h"

namespace {

using starprofiles::Window;

// The second seven topics: setbacks, recovery, secrets, charm, winning him
// over, the ideal partner (title, body and closing line) and love; twelve
// signs each, 天蝎's love text the one that scrolls.
const CellShape Shapes[] = {
    {7, "by", Window::Msgmid2, 45, {45}, {3}, "◎白羊座的人生败笔： 失败时"},
    {7, "jn", Window::Msgmid2, 30, {30}, {3}, "◎金牛座的人生败笔： 个性顽"},
    {7, "sz", Window::Msgmid2, 60, {60}, {3}, "◎双子座的人生败笔： 看似博"},
    {7, "jx", Window::Msgmid2, 76, {76}, {3}, "◎巨蟹座的人生败笔： “乡愿"},
    {7, "szz", Window::Msgmid2, 84, {84}, {3}, "◎狮子座的人生败笔： 好大喜"},
    {7, "cn", Window::Msgmid2, 94, {94}, {3}, "◎处女座的人生败笔： 因为坚"},
    {7, "tc", Window::Msgmid2, 113, {113}, {3}, "◎天秤座的人生败笔： 总而言"},
    {7, "tx", Window::Msgmid2, 118, {118}, {3}, "◎天蝎座的人生败笔：天蝎座自"},
    {7, "ss", Window::Msgmid2, 83, {83}, {3}, "◎射手座的人生败笔： 与其说"},
    {7, "mj", Window::Msgmid2, 73, {73}, {3}, "◎摩羯座的人生败笔： 摩羯座"},
    {7, "sp", Window::Msgmid2, 93, {93}, {3}, "◎水瓶座的人生败笔： 标榜着"},
    {7, "sy", Window::Msgmid2, 116, {116}, {3}, "◎双鱼座的人生败笔： 意志力"},

    {8, "by", Window::Msgmid2, 39, {39}, {3}, "◎白羊座起死回生的技法： 与其浪"},
    {8, "jn", Window::Msgmid2, 44, {44}, {3}, "◎金牛座起死回生的技法  如果想"},
    {8, "sz", Window::Msgmid2, 41, {41}, {3}, "◎双子座起死回生的技法： 做人不"},
    {8, "jx", Window::Msgmid2, 50, {50}, {3}, "◎巨蟹座起死回生的技法：要有独立"},
    {8, "szz", Window::Msgmid2, 63, {63}, {3}, "◎狮子座起死回生的技法： 以貌取"},
    {8, "cn", Window::Msgmid2, 47, {47}, {3}, "◎处女座起死回生的技法： 培养乐"},
    {8, "tc", Window::Msgmid2, 41, {41}, {3}, "◎天秤座起死回生的技法： 所谓“"},
    {8, "tx", Window::Msgmid2, 42, {42}, {3}, "◎天蝎座起死回生的技法： 不要用"},
    {8, "ss", Window::Msgmid2, 53, {53}, {3}, "◎射手座起死回生的技法：  不要"},
    {8, "mj", Window::Msgmid2, 26, {26}, {3}, "◎摩羯座起死回生的技法： 让待人"},
    {8, "sp", Window::Msgmid2, 56, {56}, {3}, "◎水瓶座起死回生的技法： 先让自"},
    {8, "sy", Window::Msgmid2, 53, {53}, {3}, "◎双鱼座起死回生的技法： 多去尝"},

    {9, "by", Window::Msgmid2, 36, {36}, {4}, "白羊座大都希望早婚。"},
    {9, "jn", Window::Msgmid2, 56, {56}, {4}, "一旦决定结婚,则不管"},
    {9, "sz", Window::Msgmid2, 44, {44}, {4}, "机灵的双子会由于遇不"},
    {9, "jx", Window::Msgmid2, 62, {62}, {4}, "最想结婚的星座，一旦"},
    {9, "szz", Window::Msgmid2, 38, {38}, {4}, "狮子座看似磊落，其实"},
    {9, "cn", Window::Msgmid2, 51, {51}, {4}, "他们把结婚想成像糖果"},
    {9, "tc", Window::Msgmid2, 47, {47}, {4}, "秤子其实很实际,若感"},
    {9, "tx", Window::Msgmid2, 47, {47}, {4}, "由于不愿把对方拱手让"},
    {9, "ss", Window::Msgmid2, 39, {39}, {4}, "射手会因不专情,而不"},
    {9, "mj", Window::Msgmid2, 46, {46}, {4}, "他/她早就决定找到合"},
    {9, "sp", Window::Msgmid2, 52, {52}, {4}, "水瓶很个性化，不爱出"},
    {9, "sy", Window::Msgmid2, 40, {40}, {4}, "鱼儿会把结婚想得太美"},

    {10, "by", Window::Msgmid2, 42, {42}, {3}, "白羊座的魅力  天生自信"},
    {10, "jn", Window::Msgmid2, 63, {63}, {3}, "金牛座的魅力  金牛座稳"},
    {10, "sz", Window::Msgmid2, 55, {55}, {3}, "双子座的魅力  他的好奇"},
    {10, "jx", Window::Msgmid2, 49, {49}, {3}, "巨蟹座的魅力  他/她的"},
    {10, "szz", Window::Msgmid2, 95, {95}, {3}, "狮子座的魅力  狮子座的"},
    {10, "cn", Window::Msgmid2, 67, {67}, {3}, "处女座的魅力  看似温柔"},
    {10, "tc", Window::Msgmid2, 54, {54}, {3}, "天秤座的魅力  执著於人"},
    {10, "tx", Window::Msgmid2, 44, {44}, {3}, "天蝎座的魅力  他的理想"},
    {10, "ss", Window::Msgmid2, 65, {65}, {3}, "射手座的魅力  他的好奇"},
    {10, "mj", Window::Msgmid2, 65, {65}, {3}, "摩羯座的魅力  果断、理"},
    {10, "sp", Window::Msgmid2, 75, {75}, {3}, "水瓶座的魅力    他的"},
    {10, "sy", Window::Msgmid2, 67, {67}, {3}, "双鱼座的魅力  他浪漫和"},

    {11, "by", Window::Msgmid2, 90, {90}, {3}, "＊白羊座的他  “我有足"},
    {11, "jn", Window::Msgmid2, 86, {86}, {3}, "＊金牛座的他　如果在金牛"},
    {11, "sz", Window::Msgmid2, 91, {91}, {4}, "＊双子座的他　　流行感十"},
    {11, "jx", Window::Msgmid2, 89, {89}, {3}, "＊巨蟹座的他　　要诱惑巨"},
    {11, "szz", Window::Msgmid2, 90, {90}, {4}, "＊狮子座的他　　“我们一"},
    {11, "cn", Window::Msgmid2, 90, {90}, {3}, "＊处女座的他　　“你看过"},
    {11, "tc", Window::Msgmid2, 89, {89}, {4}, "＊天秤座的他　　他的个性"},
    {11, "tx", Window::Msgmid2, 90, {90}, {4}, "＊天蝎座的他　不管是功课"},
    {11, "ss", Window::Msgmid2, 90, {90}, {3}, "＊射手座的他　　如果想要"},
    {11, "mj", Window::Msgmid2, 89, {89}, {3}, "＊摩羯座的他　　想要诱惑"},
    {11, "sp", Window::Msgmid2, 88, {88}, {3}, "＊水瓶座的他　　“明天要"},
    {11, "sy", Window::Msgmid2, 89, {89}, {4}, "＊双鱼座的他　　对于浪漫"},

    {12, "by", Window::Msgmid2, 140, {14, 105, 17}, {7, 4}, "白羊座理想情人"},
    {12, "jn", Window::Msgmid2, 151, {15, 116, 16}, {7, 4}, "金牛座的理想情人"},
    {12, "sz", Window::Msgmid2, 148, {15, 111, 18}, {7, 4}, "双子座的理想情人"},
    {12, "jx", Window::Msgmid2, 149, {16, 112, 17}, {7, 4}, "巨蟹座的理想情人 "},
    {12, "szz", Window::Msgmid2, 149, {15, 113, 17}, {7, 4}, "狮子座的理想情人"},
    {12, "cn", Window::Msgmid2, 139, {15, 102, 18}, {7, 4}, "处女座的理想情人"},
    {12, "tc", Window::Msgmid2, 143, {15, 108, 16}, {7, 4}, "天秤座的理想情人"},
    {12, "tx", Window::Msgmid2, 148, {15, 111, 18}, {7, 4}, "天蝎座的理想情人"},
    {12, "ss", Window::Msgmid2, 135, {15, 98, 18}, {7, 4}, "射手座的理想情人"},
    {12, "mj", Window::Msgmid2, 152, {15, 114, 19}, {7, 4}, "摩羯座的理想情人"},
    {12, "sp", Window::Msgmid2, 150, {15, 114, 17}, {7, 4}, "水瓶座的理想情人"},
    {12, "sy", Window::Msgmid2, 154, {15, 118, 17}, {7, 4}, "双鱼座的理想情人"},

    {13, "by", Window::Msgmid, 401, {401}, {3}, "要配合他们的冲动和没"},
    {13, "jn", Window::Msgmid, 390, {390}, {3}, "要懂得勤俭持家的道理"},
    {13, "sz", Window::Msgmid, 360, {360}, {4}, "不要啰嗦的重复相同话"},
    {13, "jx", Window::Msgmid, 397, {397}, {3}, "巨蟹座是一个包容力很"},
    {13, "szz", Window::Msgmid, 389, {389}, {4}, "要到够华丽、够气派的"},
    {13, "cn", Window::Msgmid, 320, {320}, {3}, "处女座重视精神生活，"},
    {13, "tc", Window::Msgmid, 405, {405}, {4}, "不要对他们唠叨或是约"},
    {13, "tx", Window::Msgbig, 451, {0, 449}, {4}, "不要浇熄他们热情如火"},
    {13, "ss", Window::Msgmid, 358, {358}, {4}, "和他们的朋友们当好朋"},
    {13, "mj", Window::Msgmid, 346, {346}, {4}, "不可以抱着随便玩玩的"},
    {13, "sp", Window::Msgmid, 389, {389}, {4}, "要兼顾理性和感性的同"},
    {13, "sy", Window::Msgmid, 393, {393}, {4}, "用各种方法给他们小惊"},
};

// Worked rows: 12 by has paragraphs of 14, 105 and 17, which sum to 136, plus two breaks of 2
// each, giving 140. 13 tx lists {0, 449}, a leading empty paragraph of 0, its break of 2 and the
// body of 449, giving 451. That leading break is the one the msgbig layout test finds at the start
// of the scrolled text.
TEST(ProfileTopics7To13, EveryCellHasItsShape)
{
    // Each row is handed to expectCellShape in table order. Rows with a single paragraph length
    // equal to the whole length, such as 7 by at 45, have no line break anywhere in their text.
    for (const CellShape& shape : Shapes)
        expectCellShape(shape);
}

} // namespace
