#include <QStringList>

#include <gtest/gtest.h>

#include "tests/starprofiles/cellshape.h"

namespace {

using starprofiles::Window;

// The love, relation and card texts open with a line break and then hold a
// fixed number of paragraphs or lines; the others are one paragraph.
struct Cell {
    int lines; // paragraphs after the opening line break; 0: one paragraph, no break
    CellShape shape;
};

const Cell Cells[] = {
    {7, {21, "by", Window::Msgbig, 513, {}, {4}, "这是个激情荡漾的女性"}},
    {7, {21, "jn", Window::Msgbig, 543, {}, {4}, "这是一个精力充沛，身"}},
    {7, {21, "sz", Window::Msgbig, 625, {}, {4}, "这是一个富有异国情调"}},
    {8, {21, "jx", Window::Msgbig, 686, {}, {4}, "这是一个充满幻想的天"}},
    {8, {21, "szz", Window::Msgbig, 442, {}, {4}, "狮子座的女性能力很强"}},
    {6, {21, "cn", Window::Msgbig, 459, {}, {4}, "有一种内在魅力和不受"}},
    {6, {21, "tc", Window::Msgbig, 536, {}, {4}, "爱情是她生活中至关重"}},
    {5, {21, "tx", Window::Msgbig, 425, {}, {4}, "只有在激情、失望和泪"}},
    // Length, paragraphs and opening of this one are ours.
    {7, {21, "ss", Window::Msgbig, 494, {}, {4}, "她像一阵自由的风，又"}},
    {5, {21, "mj", Window::Msgbig, 466, {}, {4}, "这是个颇有自知之明的"}},
    {8, {21, "sp", Window::Msgbig, 577, {}, {4}, "好奇心强，常常把强烈"}},
    {6, {21, "sy", Window::Msgbig, 535, {}, {4}, "性情温柔，易于相处，"}},

    {10, {22, "by", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－狮子座"}},
    {10, {22, "jn", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－处女座"}},
    {10, {22, "sz", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－天秤座"}},
    {10, {22, "jx", Window::Msgmid, 198, {}, {4}, "最欣赏的星座－天蝎座"}},
    {10, {22, "szz", Window::Msgmid, 198, {}, {4}, "最欣赏的星座－射手座"}},
    {10, {22, "cn", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－摩羯座"}},
    {10, {22, "tc", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－水瓶座"}},
    {10, {22, "tx", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－双鱼座"}},
    {10, {22, "ss", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－白羊座"}},
    {10, {22, "mj", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－金牛座"}},
    {10, {22, "sp", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－双子座"}},
    {10, {22, "sy", Window::Msgmid, 197, {}, {4}, "最欣赏的星座－巨蟹座"}},

    {5, {23, "by", Window::Msgmid, 104, {}, {4}, "守护星：火星 (象徵"}},
    {5, {23, "jn", Window::Msgmid, 95, {}, {4}, "守护星：金星(象徵爱"}},
    {5, {23, "sz", Window::Msgmid, 100, {}, {4}, "守护星：水星(象徵心"}},
    {5, {23, "jx", Window::Msgmid, 92, {}, {4}, "守护星：月亮(象徵情"}},
    {5, {23, "szz", Window::Msgmid, 99, {}, {4}, "守护星：太阳(象徵热"}},
    // Length and opening of this one are ours.
    {5, {23, "cn", Window::Msgmid, 104, {}, {4}, "守护星：水星(象徵理"}},
    {5, {23, "tc", Window::Msgmid, 101, {}, {4}, "守护星：金星(象徵爱"}},
    {5, {23, "tx", Window::Msgmid, 91, {}, {4}, "守护星：冥王星(象徵"}},
    {5, {23, "ss", Window::Msgmid, 106, {}, {4}, "守护星：木星(象徵狂"}},
    {5, {23, "mj", Window::Msgmid, 112, {}, {4}, "守护星：土星(象徵绝"}},
    {5, {23, "sp", Window::Msgmid, 116, {}, {4}, "守护星：天王星(象徵"}},
    {5, {23, "sy", Window::Msgmid, 101, {}, {4}, "守护星：海王星(象徵"}},

    {0, {24, "by", Window::Msgmid2, 66, {}, {4}, "白羊座　　爱恨分明的"}},
    {0, {24, "jn", Window::Msgmid2, 52, {}, {4}, "金牛座　　对绝对美食"}},
    {0, {24, "sz", Window::Msgmid2, 61, {}, {4}, "双子座　　行动力强且"}},
    {0, {24, "jx", Window::Msgmid2, 64, {}, {4}, "巨蟹座　　保守而敏感"}},
    {0, {24, "szz", Window::Msgmid2, 49, {}, {4}, "狮子座　　对受人膜拜"}},
    {0, {24, "cn", Window::Msgmid2, 50, {}, {4}, "处女座　　对忧心忡忡"}},
    {0, {24, "tc", Window::Msgmid2, 52, {}, {4}, "天秤座　　一切以和为"}},
    {0, {24, "tx", Window::Msgmid2, 49, {}, {4}, "天蝎座　　将至善与邪"}},
    {0, {24, "ss", Window::Msgmid2, 58, {}, {4}, "射手座　　对你而言让"}},
    {0, {24, "mj", Window::Msgmid2, 50, {}, {4}, "摩羯座　　坚韧不拔，"}},
    {0, {24, "sp", Window::Msgmid2, 64, {}, {4}, "水瓶座　　你是标准的"}},
    {0, {24, "sy", Window::Msgmid2, 53, {}, {4}, "双鱼座　　特别容易沉"}},

    {0, {25, "by", Window::Msgmid2, 97, {}, {3}, "白羊座 VS 美式红茶"}},
    {0, {25, "jn", Window::Msgmid2, 73, {}, {3}, "金牛座 VS 红茶"}},
    {0, {25, "sz", Window::Msgmid2, 122, {}, {3}, "双子座 VS 英国早餐茶"}},
    {0, {25, "jx", Window::Msgmid2, 70, {}, {3}, "巨蟹座 VS 柳橙香茶"}},
    {0, {25, "szz", Window::Msgmid2, 135, {}, {3}, "狮子座 VS 锡兰茶"}},
    {0, {25, "cn", Window::Msgmid2, 85, {}, {3}, "处女座 VS 伯爵茶"}},
    {0, {25, "tc", Window::Msgmid2, 68, {}, {3}, "天秤座 VS 柠檬红茶"}},
    {0, {25, "tx", Window::Msgmid2, 87, {}, {3}, "天蝎座 VS 水蜜桃红茶"}},
    {0, {25, "ss", Window::Msgmid2, 57, {}, {3}, "射手座 VS 热带水果茶"}},
    {0, {25, "mj", Window::Msgmid2, 72, {}, {3}, "摩羯座 VS 大吉岭茶"}},
    {0, {25, "sp", Window::Msgmid2, 69, {}, {3}, "水瓶座 VS 茉莉花茶"}},
    {0, {25, "sy", Window::Msgmid2, 119, {}, {3}, "双鱼座 VS 橘子红茶"}},

    {0, {26, "by", Window::Msg, 46, {}, {4}, "白羊座  诚实而有性"}},
    {0, {26, "jn", Window::Msg, 49, {}, {4}, "金牛座  有主见、温"}},
    {0, {26, "sz", Window::Msg, 52, {}, {4}, "双子座  才智过人，"}},
    {0, {26, "jx", Window::Msg, 47, {}, {4}, "巨蟹座  多愁善感 "}},
    {0, {26, "szz", Window::Msg, 45, {}, {4}, "狮子座  积极、热心"}},
    {0, {26, "cn", Window::Msg, 50, {}, {4}, "处女座  富同情心与"}},
    {0, {26, "tc", Window::Msg, 52, {}, {4}, "天秤座  细致、高雅"}},
    {0, {26, "tx", Window::Msg, 44, {}, {4}, "天蝎座  深沉内向、"}},
    {0, {26, "ss", Window::Msg, 41, {}, {4}, "射手座  乐观、热情"}},
    {0, {26, "mj", Window::Msg, 46, {}, {4}, "摩羯座  富野心、善"}},
    {0, {26, "sp", Window::Msg, 44, {}, {4}, "水瓶座喜新厌旧，浪漫"}},
    {0, {26, "sy", Window::Msg, 48, {}, {4}, "双鱼座  善体人意充"}},

    // Two signs share each diamond, so both rows of a pair read one text.
    {0, {27, "by", Window::Msgmid, 270, {}, {3}, "椭圆形钻石─直率善良"}},
    {0, {27, "jn", Window::Msgmid, 290, {}, {3}, "方形钻石─中规中矩的"}},
    {0, {27, "sz", Window::Msgmid, 277, {}, {3}, "榄尖形钻石─善变复杂"}},
    {0, {27, "jx", Window::Msgmid, 270, {}, {3}, "圆形钻石─温和高雅的"}},
    {0, {27, "szz", Window::Msgmid, 269, {}, {3}, "梨形钻石─善长交际的"}},
    {0, {27, "cn", Window::Msgmid, 290, {}, {3}, "方形钻石─中规中矩的"}},
    {0, {27, "tc", Window::Msgmid, 270, {}, {3}, "圆形钻石─温和高雅的"}},
    {0, {27, "tx", Window::Msgmid, 288, {}, {3}, "心形钻石─神秘内敛的"}},
    {0, {27, "ss", Window::Msgmid, 277, {}, {3}, "榄尖形钻石─善变复杂"}},
    {0, {27, "mj", Window::Msgmid, 270, {}, {3}, "椭圆形钻石─直率善良"}},
    {0, {27, "sp", Window::Msgmid, 269, {}, {3}, "梨形钻石─善长交际的"}},
    {0, {27, "sy", Window::Msgmid, 288, {}, {3}, "心形钻石─神秘内敛的"}},

    {0, {28, "by", Window::Msgmid2, 109, {}, {3}, "白羊座的符号象徵羊的"}},
    {0, {28, "jn", Window::Msgmid2, 103, {}, {4}, "金牛座的符号象徵了牛"}},
    {0, {28, "sz", Window::Msgmid2, 107, {}, {4}, "双子座的符号象徵双胞"}},
    {0, {28, "jx", Window::Msgmid2, 108, {}, {4}, "巨蟹座的符号象徵胸，"}},
    {0, {28, "szz", Window::Msgmid2, 112, {}, {4}, "狮子座的符号象徵狮子"}},
    {0, {28, "cn", Window::Msgmid2, 104, {}, {4}, "处女座的符号象徵女性"}},
    {0, {28, "tc", Window::Msgmid2, 112, {}, {4}, "天秤座的符号象徵一杆"}},
    {0, {28, "tx", Window::Msgmid2, 113, {}, {4}, "天蝎座的符号象徵男性"}},
    {0, {28, "ss", Window::Msgmid2, 113, {}, {4}, "射手座的符号象徵射手"}},
    {0, {28, "mj", Window::Msgmid2, 113, {}, {4}, "摩羯座的符号象徵羊的"}},
    // Length and opening of this one are ours.
    {0, {28, "sp", Window::Msgmid2, 112, {}, {4}, "水瓶座的符号象徵水波"}},
    {0, {28, "sy", Window::Msgmid2, 101, {}, {4}, "双鱼座的符号象徵两条"}},
};

TEST(StarProfileTexts, Topics21To28HaveTheirShapes)
{
    for (const Cell& cell : Cells) {
        expectCellShape(cell.shape);
        const QStringList parts =
            starprofiles::profileText(cell.shape.topic, QString::fromLatin1(cell.shape.sign))
                .split(QStringLiteral("\r\n"));
        SCOPED_TRACE(testing::Message() << "topic " << cell.shape.topic << ", " << cell.shape.sign);
        if (cell.lines == 0) {
            EXPECT_EQ(parts.size(), 1);
        } else {
            EXPECT_TRUE(parts.first().isEmpty());
            EXPECT_EQ(parts.size() - 1, cell.lines);
        }
    }
}

} // namespace
