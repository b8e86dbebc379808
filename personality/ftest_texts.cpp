#include "personality/ftest_texts.h"

#include <array>
#include <cstddef>

namespace ftest_texts {

namespace {

using QuestionTable = std::array<QString, QuestionCount>;

// Half of the questions describe an outward-turned habit and half an
// inward-turned one, mixed through the list, so a user who answers "是" to
// everything lands in the middle of the scale rather than at one end. Each
// question's wording has to match the side the scoring counts it for.
const QuestionTable& questions()
{
    static const QuestionTable table = {
        QStringLiteral(u"你常为一些琐碎小事烦恼吗？"),       // 1
        QStringLiteral(u"你做决定很果断吗？"),               // 2
        QStringLiteral(u"你做事因过于谨慎而显得缓慢吗？"),   // 3
        QStringLiteral(u"你事后常改变主意吗？"),             // 4
        QStringLiteral(u"比起动脑，你更爱动手做事吗？"),     // 5
        QStringLiteral(u"你常感到心情郁闷吗？"),             // 6
        QStringLiteral(u"你经不起失败吗？"),                 // 7
        QStringLiteral(u"你是慢性子吗？"),                   // 8
        QStringLiteral(u"你沉默寡言吗？"),                   // 9
        QStringLiteral(u"你的情绪会立刻表现在脸上吗？"),     // 10
        QStringLiteral(u"你爱打闹吗？"),                     // 11
        QStringLiteral(u"你情绪容易波动吗？"),               // 12
        QStringLiteral(u"你能专心致志地做一件事吗？"),       // 13
        QStringLiteral(u"你很有耐心吗？"),                   // 14
        QStringLiteral(u"你爱讲道理吗？"),                   // 15
        QStringLiteral(u"你和人争论总要争到底吗？"),         // 16
        QStringLiteral(u"你小心谨慎吗？"),                   // 17
        QStringLiteral(u"你动作敏捷吗？"),                   // 18
        QStringLiteral(u"你做事细致吗？"),                   // 19
        QStringLiteral(u"你喜欢引人注目的工作吗？"),         // 20
        QStringLiteral(u"你一忙起来就忘东忘西吗？"),         // 21
        QStringLiteral(u"你常常幻想吗？"),                   // 22
        QStringLiteral(u"你在别人面前显得冷漠吗？"),         // 23
        QStringLiteral(u"你常常乱放东西吗？"),               // 24
        QStringLiteral(u"你爱浪费吗？"),                     // 25
        QStringLiteral(u"你很健谈吗？"),                     // 26
        QStringLiteral(u"你爱挑剔吗？"),                     // 27
        QStringLiteral(u"你爱开玩笑吗？"),                   // 28
        QStringLiteral(u"你容易被恭维话打动吗？"),           // 29
        QStringLiteral(u"你性格倔强吗？"),                   // 30
        QStringLiteral(u"你对很多事都不满吗？"),             // 31
        QStringLiteral(u"你在意别人对你的看法吗？"),         // 32
        QStringLiteral(u"你爱批评别人吗？"),                 // 33
        QStringLiteral(u"你愿意把自己的事交给别人办吗？"),   // 34
        QStringLiteral(u"你讨厌被人指使吗？"),               // 35
        QStringLiteral(u"你善于带领大家做事吗？"),           // 36
        QStringLiteral(u"你能虚心地听取别人的意见吗？"),     // 37
        QStringLiteral(u"你遇事机敏吗？"),                   // 38
        QStringLiteral(u"你能为别人保守秘密吗？"),           // 39
        QStringLiteral(u"你很容易同情别人吗？"),             // 40
        QStringLiteral(u"你信任别人吗？"),                   // 41
        QStringLiteral(u"你爱记仇吗？"),                     // 42
        QStringLiteral(u"你在众人面前容易害羞吗？"),         // 43
        QStringLiteral(u"你更喜欢一个人独处吗？"),           // 44
        QStringLiteral(u"你很难交朋友吗？"),                 // 45
        QStringLiteral(u"你在许多人面前说话也毫不拘束吗？"), // 46
        QStringLiteral(u"你在众人注视之下会显得放不开吗？"), // 47
        QStringLiteral(u"你和看法不同的人也能轻松相处吗？"), // 48
        QStringLiteral(u"你爱照顾别人吗？"),                 // 49
        QStringLiteral(u"你把东西送人也毫不吝惜吗？"),       // 50
    };
    return table;
}

} // namespace

const QString& question(int n)
{
    // The window only asks for numbers in the list; should another slip
    // through, an empty text shows nothing rather than a wrong question.
    static const QString none;
    if (n < 1 || n > QuestionCount)
        return none;
    return questions()[static_cast<std::size_t>(n - 1)];
}

const QString& note()
{
    // Three ASCII blanks set the note off from its label.
    static const QString text = QStringLiteral(
        u"附2：   荣格认为，人的心理活动有两种基本倾向：心理能量指向内部世界的属于内倾型，"
        "指向外部世界的属于外倾型。"
        "内倾型的人沉静含蓄，不轻易流露自己的情感，更看重内心的体验与思考。"
        "他们往往害羞腼腆，不善交际，喜欢独自思索，在陌生人面前容易拘谨。"
        "内倾型的人做事细心谨慎，考虑问题周到，但常常犹豫不决，付诸行动比较迟缓。"
        "外倾型的人则把注意力和兴趣投向外部世界，开朗活泼，喜爱交际，乐于结交朋友。"
        "他们善于表达自己的想法和情感，不拘小节，做事当机立断，行动迅速，但有时难免轻率鲁莽。"
        "内倾与外倾只是相对而言的，每个人身上都兼有这两种倾向，只是其中一种占优势而已，"
        "纯粹的内倾型或外倾型是极少见的。");
    return text;
}

} // namespace ftest_texts
