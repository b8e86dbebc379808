#include "personality/fout_texts.h"

#include <cstddef>

namespace fout_texts {

namespace {

using QuestionTable = std::array<Question, QuestionCount>;

// The options are listed top to bottom as the window shows them. On even
// questions they run 自然型, 优雅型, 高尚型, 浪漫型, 戏剧型; on odd ones the
// 戏剧型 option moves to the top, so the order alone does not give the types
// away. Each option must describe the type its place scores for.
const QuestionTable& questions()
{
    static const QuestionTable table = {{
        // 1
        {QStringLiteral(u"你喜欢哪一类颜色？"),
         {{
             QStringLiteral(u"鲜艳夺目、对比强烈的颜色"),
             QStringLiteral(u"大地色系和带民族风情的色调"),
             QStringLiteral(u"灰色、米色等柔和素雅的中间色"),
             QStringLiteral(u"蓝色等纯净朴素的单一颜色"),
             QStringLiteral(u"粉红、淡紫等甜美柔和的颜色"),
         }}},
        // 2
        {QStringLiteral(u"你喜欢哪一种面料？"),
         {{
             QStringLiteral(u"易于打理的牛仔布、纯棉等休闲面料"),
             QStringLiteral(u"细腻轻柔的薄纱、绸缎和羊毛"),
             QStringLiteral(u"质感自然的传统粗花呢和毛料"),
             QStringLiteral(u"柔软飘逸、带蕾丝的薄纱和缎子"),
             QStringLiteral(u"皮革、缎子、金属丝等多种材质混搭"),
         }}},
        // 3
        {QStringLiteral(u"你喜欢什么发型？"),
         {{
             QStringLiteral(u"线条利落、引人注目的个性短发"),
             QStringLiteral(u"随意自然、容易打理的短发或中长发"),
             QStringLiteral(u"整齐端庄的中长发或长发"),
             QStringLiteral(u"略带微卷的经典短发或中长发"),
             QStringLiteral(u"华丽迷人的大波浪中长发或长发"),
         }}},
        // 4
        {QStringLiteral(u"你喜欢怎样化妆？"),
         {{
             QStringLiteral(u"自然清新，几乎不用彩妆"),
             QStringLiteral(u"薄施粉底，轻描淡写"),
             QStringLiteral(u"只做最基本的修饰"),
             QStringLiteral(u"可爱甜美、讨人喜欢的妆容"),
             QStringLiteral(u"轮廓分明、富有立体感的浓妆"),
         }}},
        // 5
        {QStringLiteral(u"你偏爱哪种服装风格？"),
         {{
             QStringLiteral(u"设计独特、线条感强烈的款式"),
             QStringLiteral(u"轻松随意、略带粗犷、毫不拘束"),
             QStringLiteral(u"柔和而又精致考究的款式"),
             QStringLiteral(u"剪裁合体、量身定做的款式"),
             QStringLiteral(u"柔美飘逸、富有女人味的设计"),
         }}},
        // 6
        {QStringLiteral(u"什么形象最适合你？"),
         {{
             QStringLiteral(u"随意自然，不加修饰"),
             QStringLiteral(u"温柔含蓄，端庄保守"),
             QStringLiteral(u"经典大方，协调统一"),
             QStringLiteral(u"华美艳丽，充满女人味"),
             QStringLiteral(u"大胆张扬，光彩夺目"),
         }}},
        // 7
        {QStringLiteral(u"你最喜欢穿哪一类衣服？"),
         {{
             QStringLiteral(u"直线条剪裁的不对称搭配"),
             QStringLiteral(u"一条牛仔裤配一件T恤"),
             QStringLiteral(u"剪裁优雅的西服套装"),
             QStringLiteral(u"简洁的衬衫配半身裙或长裤"),
             QStringLiteral(u"柔软的短上衣配蓬松的大摆裙"),
         }}},
        // 8
        {QStringLiteral(u"盛装时你穿什么？"),
         {{
             QStringLiteral(u"棉质或丝质的上下两件套"),
             QStringLiteral(u"缎面的连衣裙或套装"),
             QStringLiteral(u"量身定做、合体考究的服装"),
             QStringLiteral(u"宽松飘逸的套装"),
             QStringLiteral(u"别出心裁、与众不同的搭配"),
         }}},
        // 9
        {QStringLiteral(u"你喜欢哪一种饰品？"),
         {{
             QStringLiteral(u"大胆夸张、个性鲜明的大饰品"),
             QStringLiteral(u"手工制作、富有民族风情的饰品"),
             QStringLiteral(u"小巧别致的编织饰物"),
             QStringLiteral(u"简洁轻巧的经典款式"),
             QStringLiteral(u"可爱华丽、大而醒目的饰品"),
         }}},
        // 10
        {QStringLiteral(u"你偏爱哪套精致服装？"),
         {{
             QStringLiteral(u"套装和衬衫，再系一条丝巾"),
             QStringLiteral(u"饰有蝴蝶结、线条柔和的蓬裙"),
             QStringLiteral(u"量身定做、简洁高雅的服装"),
             QStringLiteral(u"宽松舒展的长袖衣裙"),
             QStringLiteral(u"对称设计、线条强烈的服装"),
         }}},
        // 11
        {QStringLiteral(u"朋友们认为你是怎样的人？"),
         {{
             QStringLiteral(u"独立自主，个性鲜明"),
             QStringLiteral(u"平易近人，充满活力"),
             QStringLiteral(u"沉稳安静，从容不迫"),
             QStringLiteral(u"高雅大方，富有魅力"),
             QStringLiteral(u"活泼开朗，务实能干"),
         }}},
        // 12
        {QStringLiteral(u"你喜欢哪种小手袋？"),
         {{
             QStringLiteral(u"大小和图案都无所谓"),
             QStringLiteral(u"小巧精致、与服装相配的包"),
             QStringLiteral(u"公务款式的简洁手袋"),
             QStringLiteral(u"柔软皮革制成的轻便小包"),
             QStringLiteral(u"稍大一些、带有图案的包"),
         }}},
        // 13
        {QStringLiteral(u"你认为自己属于哪种类型的人？"),
         {{
             QStringLiteral(u"喜欢表现自己、爱出风头"),
             QStringLiteral(u"自由自在、随心所欲"),
             QStringLiteral(u"注重品格修养和风度仪表"),
             QStringLiteral(u"精明干练、能力出众"),
             QStringLiteral(u"爱幻想，充满浪漫的梦想"),
         }}},
        // 14
        {QStringLiteral(u"你在什么时候最开心？"),
         {{
             QStringLiteral(u"在阳光下运动的时候"),
             QStringLiteral(u"静静倾听别人说话的时候"),
             QStringLiteral(u"能力得到别人认可的时候"),
             QStringLiteral(u"和朋友们相聚的时候"),
             QStringLiteral(u"在家人面前大放光彩的时候"),
         }}},
        // 15
        {QStringLiteral(u"你希望将来怎样？"),
         {{
             QStringLiteral(u"像明星一样万众瞩目"),
             QStringLiteral(u"无忧无虑，尽情享受生活"),
             QStringLiteral(u"过安定平稳的生活"),
             QStringLiteral(u"成为社会上的领导者"),
             QStringLiteral(u"拥有和睦温馨的家庭"),
         }}},
        // 16
        {QStringLiteral(u"你想尝试什么工作？"),
         {{
             QStringLiteral(u"记者、编辑、作家"),
             QStringLiteral(u"秘书、公关人员"),
             QStringLiteral(u"教师、经纪人"),
             QStringLiteral(u"童装店店主、花店老板"),
             QStringLiteral(u"服装设计师、美容师"),
         }}},
    }};
    return table;
}

// Most paragraphs open with four blanks. The others open with two U+E5E5
// characters: those paragraphs were typed with the byte pair A3 A0, which the
// old Chinese code page showed as a blank and GB18030 maps to U+E5E5, and the
// result window shows them as they were typed.
QString indented(const QString& text)
{
    return QStringLiteral("    ") + text;
}

QString wideIndented(const QString& text)
{
    return QStringLiteral(u"\uE5E5\uE5E5") + text;
}

using DescriptionTable = std::array<QStringList, 5>;

// Each type's description ends with the one-line list of occupations that suit it.
const DescriptionTable& descriptions()
{
    static const DescriptionTable table = {{
        // 自然型
        {
            wideIndented(QStringLiteral(
                u"自然型是名副其实的自然形象。"
                "朴实大方、不加雕饰，活泼开朗又充满朝气，让人感到亲切随和、容易接近。"
                "宽松舒适的休闲服装，如牛仔裤、棉布衬衫，"
                "最能衬托出这种轻松自在的气质。")),
            wideIndented(QStringLiteral(u"最爱穿着休闲装，上班时同样喜欢简洁利落、便于活动的衣着，"
                                        "不爱穿拘谨的正装。"
                                        "服装颜色不宜太多，全身最好不超过三种，以米色、咖啡色、"
                                        "橄榄绿等大地色系为主，显得自然和谐。")),
            wideIndented(QStringLiteral(u"自然派适合的职业是：新闻记者、体育教练、户外向导。")),
        },
        // 优雅型
        {
            indented(QStringLiteral(u"优雅就是妩媚的特征。"
                                    "举止文雅，气质柔和，给人一种端庄秀丽的美感。")),
            indented(QStringLiteral(u"女性若是被人夸赞为“优雅”时就显得很愉快，剪裁合身、"
                                    "线条柔和的套装最为相宜。")),
            indented(QStringLiteral(u"经常面露笑容，对人温柔。")),
            indented(QStringLiteral(
                u"发式和化妆的目的都是着重给人高尚的印象，宜选整齐柔顺的发型和清淡的妆容；"
                "即使穿运动服，也要选做工精致的款式。")),
            wideIndented(QStringLiteral(u"优雅型适合的职业是：秘书、播音员。")),
        },
        // 高尚型
        {
            indented(QStringLiteral(
                u"最喜欢从事实务性和活动性的工作，为人认真干练，处事得体，"
                "有主见又懂得分寸，给人稳重、可信赖的感觉。"
                "服装面料宜选用质地精良的毛料、粗花呢、优质棉麻等天然材质，"
                "款式以剪裁合体、简洁经典为佳。"
                "发型要整齐利落，可选微卷的短发或中长发；化妆宜淡雅自然，突出知性和大方。")),
            indented(QStringLiteral(u"高尚型适合的职业是：教师、律师、经纪人。")),
        },
        // 浪漫型
        {
            indented(QStringLiteral(
                u"富有女人味，柔美、谦逊，人十分可爱。"
                "性情温柔体贴，感情细腻丰富，喜欢浪漫的情调和美好的幻想，待人亲切而和善，"
                "很容易博得他人的好感。"
                "她们天生爱美，喜欢蕾丝、褶边、蝴蝶结等甜美的装饰，"
                "穿上柔软飘逸的衣裙最能展现魅力。")),
            indented(QStringLiteral(u"必须谨慎，不要打扮过于华丽，以免显得俗气或不合时宜。"
                                    "上班时的装饰点到为止即可，宜选择柔和淡雅的颜色，既不失女人味，"
                                    "又显得得体大方。")),
            indented(QStringLiteral(
                u"发型是带有柔和波浪的中长发或者长发，妆容则以粉嫩甜美的色调为主。")),
            indented(QStringLiteral(u"适合浪漫型的职业是：幼儿教师、花店店主、美容师。")),
        },
        // 戏剧型
        {
            indented(
                QStringLiteral(u"耀眼、夸张、极端是这类型人的形象。"
                               "她们个性鲜明，自信果敢，精力充沛，乐于表现自我，"
                               "无论走到哪里都是众人瞩目的焦点。"
                               "喜欢与众不同，追求新奇刺激，衣着上偏爱线条硬朗、对比强烈的设计，"
                               "敢于尝试大胆另类的搭配和夸张醒目的饰品，总想在人群中脱颖而出。")),
            indented(
                QStringLiteral(u"在工作方面虽然太过激进，易与人发生摩擦，但充满创造力和行动力，"
                               "适合能施展才华、发挥个性的工作。")),
            indented(
                QStringLiteral(u"另外，发型要大胆，妆容要轮廓分明、富有立体感，服饰色彩宜浓烈。")),
            indented(QStringLiteral(u"戏剧型适合的职业是：服装设计师、模特儿、节目主持人。")),
        },
    }};
    return table;
}

} // namespace

const Question& question(int n)
{
    // The window only asks for numbers in the list; should another slip
    // through, an empty text shows nothing rather than a wrong question.
    static const Question none;
    if (n < 1 || n > QuestionCount)
        return none;
    return questions()[static_cast<std::size_t>(n - 1)];
}

const QStringList& description(int type)
{
    static const QStringList none;
    if (type < 1 || type > 5)
        return none;
    return descriptions()[static_cast<std::size_t>(type - 1)];
}

const QString& undecided()
{
    // The doubled 的 is the paragraph's settled wording, not a slip to correct.
    static const QString text = QStringLiteral(
        u"     每一项的的分数越高，说明你属于该形象类型的可能性越大。"
        "本次测试未能把你明确归入某一种类型，因此不显示类型说明。"
        "这可能是你在答题时犹豫不决所致，建议你平静下来重新测试一次；如果结果仍然相同，"
        "说明你的形象是得分最高的几种类型的混合。");
    return text;
}

} // namespace fout_texts
