// Pictures of the blood-type windows.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

// The icon on the tab bar: a drop of blood with a highlight, 32 x 32.
QImage paintBloodDrop()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    drop.moveTo(16, 2);
    drop.cubicTo(20, 10, 27, 15, 27, 21);
    drop.cubicTo(27, 27.5, 22, 30.5, 16, 30.5);
    drop.cubicTo(10, 30.5, 5, 27.5, 5, 21);
    drop.cubicTo(5, 15, 12, 10, 16, 2);
    QRadialGradient fill(QPointF(13, 18), 16);
    fill.setColorAt(0, QColor(0xF0, 0x50, 0x5A));
    fill.setColorAt(1, QColor(0xB0, 0x10, 0x24));
    painter.setPen(QPen(QColor(0x80, 0x0C, 0x1C), 1));
    painter.setBrush(fill);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 170));
    painter.drawEllipse(QRectF(10, 17, 4, 7));
    return image;
}

// The reading cards: the pictures of the blood-type-and-life window and the
// answers of the women's test. Each is a pastel ground with a small drawing
// in its top right corner, a title, for the two indexes a row of five stars,
// and a few short lines.

void decorateBlossoms(QPainter& painter, QSize size)
{
    const double w = size.width();
    const double h = size.height();
    paintBlossom(painter, QPointF(w - 48, 34), 24, QColor(0xF4, 0x9A, 0xB5), 0.3);
    paintBlossom(painter, QPointF(w - 92, 20), 12, QColor(0xC3, 0xA6, 0xE0), 1.1);
    paintBlossom(painter, QPointF(w - 30, h - 26), 14, QColor(0xF7, 0xB9, 0x6A), 0.7);
    paintBlossom(painter, QPointF(w - 58, h - 16), 9, QColor(0xF4, 0x9A, 0xB5), 0.1);
}

void decorateNight(QPainter& painter, QSize size)
{
    const double w = size.width();
    QPainterPath moon;
    moon.addEllipse(QPointF(w - 50, 34), 22, 22);
    QPainterPath bite;
    bite.addEllipse(QPointF(w - 40, 27), 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF8, 0xDC, 0x7A));
    painter.drawPath(moon.subtracted(bite));
    painter.setBrush(QColor(0xF3, 0xE6, 0xA8));
    const QPointF stars[] = {{w - 104, 18}, {w - 20, 62}, {w - 86, 48}, {w - 24, 16}};
    const double sizes[] = {6, 5, 4, 4};
    for (std::size_t i = 0; i < std::size(stars); ++i)
        painter.drawPath(starPath(stars[i], sizes[i], sizes[i] * 0.35, 4));
}

void decorateTea(QPainter& painter, QSize size)
{
    const double w = size.width();
    const QColor porcelain(0xFF, 0xFF, 0xFF);
    const QColor glaze(0x6F, 0xA5, 0x8E);
    painter.setPen(QPen(glaze, 2));
    painter.setBrush(porcelain);
    painter.drawEllipse(QPointF(w - 56, 66), 38, 7);
    QPainterPath cup;
    cup.moveTo(w - 84, 30);
    cup.lineTo(w - 28, 30);
    cup.cubicTo(w - 28, 52, w - 40, 64, w - 56, 64);
    cup.cubicTo(w - 72, 64, w - 84, 52, w - 84, 30);
    painter.drawEllipse(QPointF(w - 28, 42), 9, 8);
    painter.drawPath(cup);
    painter.setBrush(QColor(0xB9, 0xCC, 0x6E));
    painter.drawEllipse(QPointF(w - 56, 30), 28, 5);
    painter.setPen(QPen(QColor(0xA9, 0xC4, 0xB6), 2));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double x = w - 70 + 14 * i;
        QPainterPath steam;
        steam.moveTo(x, 22);
        steam.cubicTo(x - 6, 16, x + 6, 10, x, 4);
        painter.drawPath(steam);
    }
}

void decorateSun(QPainter& painter, QSize size)
{
    const QPointF centre(size.width() - 50, 36);
    painter.setPen(QPen(QColor(0xF6, 0xB2, 0x4A), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6;
        const QPointF ray(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + ray * 24, centre + ray * 31);
    }
    QRadialGradient glow(centre - QPointF(5, 5), 22);
    glow.setColorAt(0, QColor(0xFF, 0xE7, 0x8A));
    glow.setColorAt(1, QColor(0xF8, 0xB9, 0x3C));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 19, 19);
}

void decorateBlush(QPainter& painter, QSize size)
{
    const QPointF centre(size.width() - 50, 36);
    painter.setPen(QPen(QColor(0xD9, 0x8C, 0x5F), 2));
    painter.setBrush(QColor(0xFF, 0xE4, 0xC8));
    painter.drawEllipse(centre, 25, 25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF7, 0x8F, 0x9C, 190));
    painter.drawEllipse(centre + QPointF(-14, 7), 7, 4.5);
    painter.drawEllipse(centre + QPointF(14, 7), 7, 4.5);
    painter.setBrush(QColor(0x5A, 0x3A, 0x2E));
    painter.drawEllipse(centre + QPointF(-9, -5), 2.5, 3.5);
    painter.drawEllipse(centre + QPointF(9, -5), 2.5, 3.5);
    painter.setPen(QPen(QColor(0x5A, 0x3A, 0x2E), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - 7, centre.y() + 1, 14, 10), 200 * 16, 140 * 16);
}

void decorateMirror(QPainter& painter, QSize size)
{
    // A hand mirror standing on its handle.
    const QPointF centre(size.width() - 50, 28);
    const QColor rim(0xB0, 0x7C, 0xC6);
    painter.setPen(QPen(rim, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(0, 22), centre + QPointF(0, 44));
    painter.setPen(QPen(rim, 4));
    QLinearGradient glass(centre - QPointF(14, 18), centre + QPointF(14, 18));
    glass.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    glass.setColorAt(1, QColor(0xD8, 0xE6, 0xF6));
    painter.setBrush(glass);
    painter.drawEllipse(centre, 16, 20);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-7, -4), centre + QPointF(-2, -11));
    paintBlossom(painter, centre + QPointF(-30, 26), 9, QColor(0xF4, 0x9A, 0xB5), 0.5);
}

void decorateHearts(QPainter& painter, QSize size)
{
    const double w = size.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0x5D, 0x7A));
    painter.drawPath(heartPath(QRectF(w - 92, 10, 44, 40)));
    painter.setBrush(QColor(0xF2, 0x8F, 0x6B));
    painter.drawPath(heartPath(QRectF(w - 60, 24, 38, 34)));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 150));
    painter.drawEllipse(QRectF(w - 82, 19, 7, 5));
}

void decorateBubbles(QPainter& painter, QSize size)
{
    const double w = size.width();
    const auto bubble = [&painter](QRectF box, QPointF tail, QColor fill) {
        QPainterPath path;
        path.addRoundedRect(box, 10, 10);
        QPainterPath point;
        point.moveTo(box.center().x() - 6, box.bottom() - 2);
        point.lineTo(tail);
        point.lineTo(box.center().x() + 6, box.bottom() - 2);
        point.closeSubpath();
        painter.setPen(QPen(fill.darker(125), 1.5));
        painter.setBrush(fill);
        painter.drawPath(path.united(point));
    };
    bubble(QRectF(w - 118, 8, 54, 30), QPointF(w - 100, 48), QColor(0xFF, 0xFF, 0xFF));
    bubble(QRectF(w - 64, 20, 48, 28), QPointF(w - 28, 58), QColor(0xFF, 0xD6, 0xE2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE8, 0x5D, 0x7A));
    painter.drawPath(heartPath(QRectF(w - 48, 27, 16, 14)));
    painter.setBrush(QColor(0xB0, 0x9C, 0xC8));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(w - 103 + 12 * i, 23), 2.5, 2.5);
}

struct Theme {
    QColor groundTop;
    QColor groundBottom;
    QColor title;
    QColor text;
    QColor rule;
    void (*decorate)(QPainter&, QSize);
};

const Theme Beauty{{0xFF, 0xF0, 0xF4}, {0xFB, 0xE3, 0xEC}, {0xB0, 0x3A, 0x6A},
                   {0x4A, 0x34, 0x40}, {0xF0, 0xB4, 0xC8}, decorateBlossoms};
const Theme Sleep{{0xE4, 0xE8, 0xF8}, {0xF2, 0xEE, 0xFA}, {0x34, 0x44, 0x8C},
                  {0x33, 0x36, 0x52}, {0xB4, 0xBC, 0xE4}, decorateNight};
const Theme Tea{{0xF1, 0xF8, 0xEC}, {0xFB, 0xF8, 0xEA}, {0x3C, 0x74, 0x4C},
                {0x37, 0x42, 0x38}, {0xB8, 0xD8, 0xB4}, decorateTea};
const Theme Popularity{{0xFF, 0xF8, 0xE4}, {0xFD, 0xEE, 0xDC}, {0xB0, 0x5C, 0x10},
                       {0x4A, 0x3A, 0x2A}, {0xF2, 0xCC, 0x8C}, decorateSun};
const Theme Cheek{{0xFF, 0xF1, 0xE6}, {0xFC, 0xE9, 0xE4}, {0xB8, 0x4E, 0x3A},
                  {0x4A, 0x36, 0x30}, {0xF0, 0xBE, 0xA8}, decorateBlush};
const Theme Women{{0xF6, 0xF0, 0xFB}, {0xFB, 0xEE, 0xF5}, {0x7A, 0x3E, 0x9C},
                  {0x3F, 0x33, 0x4A}, {0xD4, 0xBC, 0xE6}, decorateMirror};
const Theme Intimacy{{0xFF, 0xEE, 0xEE}, {0xFB, 0xE6, 0xEE}, {0xA8, 0x26, 0x4A},
                     {0x48, 0x30, 0x38}, {0xEE, 0xAE, 0xBE}, decorateHearts};
const Theme Talk{{0xFD, 0xEF, 0xF5}, {0xEE, 0xEC, 0xFB}, {0x9C, 0x34, 0x6C},
                 {0x44, 0x34, 0x48}, {0xE4, 0xB4, 0xCE}, decorateBubbles};

struct Card {
    const char* path;
    QSize size;
    const Theme& theme;
    QString title;
    int stars; // the rating of the two indexes, out of five; 0 for none
    QStringList lines;
};

// The life pictures fill the window's picture area, 5535 x 3735 twips; the
// test answers fit msgpic between Image1's Top and the OK button's, which
// each answer places on its own.
constexpr QSize Life(369, 249);

const Card Cards[] = {
    {"data/r1.rar",
     Life,
     Beauty,
     "血型与美容",
     0,
     {"不同血型，美丽各有窍门：", "A型：肌肤敏感，宜清爽保湿，切忌熬夜。",
      "B型：爱尝新品，宜选温和护肤品，贵在坚持。", "AB型：讲究格调，淡妆素雅，最显气质。",
      "O型：油脂旺盛，勤洗脸，多吃蔬果。", "好气色，从规律的作息开始。"}},

    {"data/r21.rar",
     Life,
     Sleep,
     "A型血与睡眠",
     0,
     {"A型人心思缜密，躺下仍在回想白天的事，", "容易浅睡、多梦，醒来不解乏。",
      "睡前一小时放下工作，泡泡脚、听听轻音乐；", "卧室宜安静幽暗，每天定时就寝最相宜。"}},
    {"data/r22.rar",
     Life,
     Sleep,
     "B型血与睡眠",
     0,
     {"B型人兴致一来便忘了时间，常常越夜越精神，", "作息容易忽早忽晚。",
      "想睡得香，先把作息定下来，周末也别赖床；", "睡前少看刺激的节目，让兴奋的心慢慢静下来。"}},
    {"data/r23.rar",
     Life,
     Sleep,
     "AB型血与睡眠",
     0,
     {"AB型人身心都较敏感，换了枕头、换了房间，", "就可能辗转难眠。",
      "出门不妨带上自己惯用的小物件；", "睡前做几分钟深呼吸，把烦心事写在纸上，",
      "放下了，心也就静了。"}},
    {"data/r24.rar",
     Life,
     Sleep,
     "O型血与睡眠",
     0,
     {"O型人精力旺盛，往往倒头就睡，一觉到天亮。", "只是白天操劳过度时，容易打鼾、睡得沉重。",
      "晚餐别吃得过饱，睡前不宜剧烈运动；", "侧卧而眠，呼吸更顺畅。"}},

    {"data/r31.rar",
     Life,
     Tea,
     "A型女性·饮茶之道",
     0,
     {"A型女性做事认真，常常绷紧了神经。", "宜饮清香的绿茶、茉莉花茶，清心又不伤胃；",
      "午后一杯菊花茶，明目养神，舒缓压力。", "浓茶切莫喝得太晚，以免夜里难眠。"}},
    {"data/r32.rar",
     Life,
     Tea,
     "B型女性·饮茶之道",
     0,
     {"B型女性热情好动，口味也爱求新求变。", "乌龙茶香气多变，最合你的性情；",
      "花果茶色彩缤纷，闲时自调一壶，别有情趣。", "饭后饮一杯普洱，还能帮助消化。"}},
    {"data/r33.rar",
     Life,
     Tea,
     "AB型女性·饮茶之道",
     0,
     {"AB型女性喜欢安静，讲究品味与情调。", "一壶清雅的白茶或龙井，配上素净的茶具，",
      "最能安顿纷乱的思绪；", "心烦时试试薰衣草花茶，淡淡清香助你放松。"}},
    {"data/r34.rar",
     Life,
     Tea,
     "O型女性·饮茶之道",
     0,
     {"O型女性活力十足，胃口也好。", "红茶性温，加点牛奶或蜂蜜，暖胃又养颜；",
      "大鱼大肉之后，一杯普洱或乌龙，解腻又清爽；", "运动后别急着喝冰饮，温茶更相宜。"}},

    {"data/a11.rar",
     Life,
     Popularity,
     "A型女性的受欢迎指数",
     4,
     {"温柔体贴、做事稳妥，是同事眼中最可靠的伙伴。", "初识时略显拘谨，熟络之后，",
      "细致周到的关怀最让人难忘。", "小提示：偶尔放松一点，笑容就是最好的名片。"}},
    {"data/a12.rar",
     Life,
     Popularity,
     "B型女性的受欢迎指数",
     4,
     {"开朗率真、点子多，有你在的地方总是笑声不断。", "只是兴趣来得快、去得也快，",
      "有时让人摸不着头脑。", "小提示：答应别人的事记得做到，人缘会更好。"}},
    {"data/a13.rar",
     Life,
     Popularity,
     "AB型女性的受欢迎指数",
     3,
     {"气质独特、谈吐不俗，远看有种神秘的吸引力。", "可你常和人保持距离，",
      "让人想亲近又不敢靠近。", "小提示：主动打个招呼，别人会发现你的可爱。"}},
    {"data/a14.rar",
     Life,
     Popularity,
     "O型女性的受欢迎指数",
     5,
     {"热情大方、乐于助人，天生的人缘高手，", "朋友遍天下。", "有你张罗的聚会，气氛总是最热闹。",
      "小提示：直爽之余，也顾及别人的感受。"}},

    {"data/c11.rar",
     Life,
     Cheek,
     "A型女性的厚脸皮指数",
     2,
     {"A型女性脸皮薄，最怕给人添麻烦，", "想要的东西常常说不出口，", "被拒绝一次就难过好几天。",
      "试着大方地说出心里的想法，", "你会发现，别人其实很乐意帮忙。"}},
    {"data/c12.rar",
     Life,
     Cheek,
     "B型女性的厚脸皮指数",
     4,
     {"B型女性想到就做，不太在意旁人的眼光。", "逛街砍价、当众唱歌都难不倒你，",
      "这份勇气让人羡慕。", "只是在正式场合，还是稍加收敛为好。"}},
    {"data/c13.rar",
     Life,
     Cheek,
     "AB型女性的厚脸皮指数",
     3,
     {"AB型女性的脸皮时厚时薄，全看心情。", "熟人面前妙语连珠，生人面前却沉默寡言。",
      "不妨把对朋友的那份自在，", "分一点给初次见面的人。"}},
    {"data/c14.rar",
     Life,
     Cheek,
     "O型女性的厚脸皮指数",
     5,
     {"O型女性目标明确，为了达成心愿，", "不怕开口，也不怕碰钉子。",
      "这份“厚脸皮”正是你成功的秘诀；", "只要拿捏好分寸，就是人见人爱的大方。"}},

    {"data/x11.rar",
     Life,
     Intimacy,
     "A型人与亲密关系",
     0,
     {"A型人在亲密关系中温柔细腻，", "讲究气氛与情调，重视彼此的信任。", "需要时间慢慢敞开心扉，",
      "伴侣的耐心与体贴最能打动你。", "多沟通、少猜测，感情会越来越甜蜜。"}},
    {"data/x12.rar",
     Life,
     Intimacy,
     "B型人与亲密关系",
     0,
     {"B型人热情奔放，喜欢新鲜感，", "常能带给伴侣意想不到的惊喜。", "情绪来得快，去得也快，",
      "伴侣要懂得欣赏你的率真。", "别忘了：细水长流的温柔同样可贵。"}},
    {"data/x13.rar",
     Life,
     Intimacy,
     "AB型人与亲密关系",
     0,
     {"AB型人重视心灵的契合，", "先有精神上的默契，才愿意亲近。",
      "时而热烈，时而冷淡，让人捉摸不定。", "坦白说出自己的需要，", "对方才能真正读懂你。"}},
    {"data/x14.rar",
     Life,
     Intimacy,
     "O型人与亲密关系",
     0,
     {"O型人感情直接，爱就大声说出来，", "在亲密关系中积极主动，充满活力。",
      "占有欲稍强，希望对方全心投入。", "学会给伴侣留一点空间，", "两个人的关系会更加和谐长久。"}},

    {"data/d11.rar",
     Life,
     Women,
     "A型女性的特征",
     0,
     {"外表文静，内心执着；", "做事有条不紊，注重细节，是持家的好帮手。",
      "感情上含蓄专一，一旦认定，便全心付出。", "需要注意的是：别把心事都闷在心里。"}},
    {"data/d12.rar",
     Life,
     Women,
     "B型女性的特征",
     0,
     {"开朗活泼，好奇心强，", "心里想什么，脸上就写着什么。", "兴趣广泛，总有新鲜事可做；",
      "感情上热情直率，喜欢轻松自在的相处。", "需要注意的是：三分钟热度要克服。"}},
    {"data/d13.rar",
     Life,
     Women,
     "AB型女性的特征",
     0,
     {"理性与感性并存，", "时而冷静干练，时而天真浪漫。", "审美眼光独到，衣着讲究格调；",
      "感情上重视精神交流，需要自己的空间。", "需要注意的是：别让忽冷忽热伤了对方的心。"}},
    {"data/d14.rar",
     Life,
     Women,
     "O型女性的特征",
     0,
     {"热情爽朗，意志坚强，有主见，也有担当。", "照顾人的本事一流，身边人都愿意依靠你；",
      "感情上主动大方，爱得认真。", "需要注意的是：强势之余，也要懂得示弱。"}},

    {"data/b11.rar",
     {367, 216},
     Talk,
     "A型男人的恋爱口才",
     0,
     {"不善甜言蜜语，说话慢条斯理，", "句句都经过深思熟虑。", "他很少把“爱”挂在嘴边，",
      "却记得你随口说过的每一件小事。", "读懂他的沉默，就读懂了他的真心。"}},
    {"data/b12.rar",
     {367, 172},
     Talk,
     "B型男人的恋爱口才",
     0,
     {"天生的谈话高手，想到哪儿说到哪儿，", "幽默风趣，总能逗得你开怀大笑。",
      "只是话题跳得快，许诺也来得快，", "听的时候别太当真，要看他怎么做。"}},
    {"data/b13.rar",
     {367, 146},
     Talk,
     "AB型男人的恋爱口才",
     0,
     {"说话冷静有条理，偶尔冒出一句妙语，", "让你又惊又喜。",
      "他不爱当众表白，情话只说给你一人听。"}},
    {"data/b14.rar",
     {367, 216},
     Talk,
     "O型男人的恋爱口才",
     0,
     {"直率热情，喜欢就大声说出来。", "追求时攻势猛烈，甜言蜜语张口就来，",
      "而且说到做到，让人安心。", "只是有时说话太冲，", "吵架之后，记得给他一个台阶下。"}},
};

constexpr int Margin = 22;
constexpr int LinePitch = 21;

void paintStars(QPainter& painter, const Card& card, int top)
{
    painter.setFont(songFont(14));
    painter.setPen(card.theme.text);
    painter.drawText(QRect(Margin, top, 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("指数："));
    for (int i = 0; i < 5; ++i) {
        const QPointF centre(Margin + 52 + 20 * i, top + 10);
        painter.setPen(QPen(QColor(0xD8, 0x96, 0x1E), 1.2));
        painter.setBrush(i < card.stars ? QColor(0xF8, 0xC0, 0x3A) : QColor(0xFF, 0xFF, 0xFF));
        painter.drawPath(starPath(centre, 8.5, 3.6, 5));
    }
}

// Two soft waves along the bottom, as high as the room below the text allows.
void paintWaves(QPainter& painter, QSize size, QColor tone, int textBottom)
{
    const double bottom = size.height() - 5;
    const double height = std::min(34.0, bottom - textBottom - 6);
    if (height < 14)
        return;
    const double w = size.width();
    QPainterPath card;
    card.addRoundedRect(QRectF(5, 5, w - 10, size.height() - 10), 7.5, 7.5);
    painter.save();
    painter.setClipPath(card);
    for (int i = 0; i < 2; ++i) {
        const double crest = bottom - height + i * height * 0.4;
        QPainterPath wave;
        wave.moveTo(5, bottom);
        wave.lineTo(5, crest + height * 0.3);
        wave.cubicTo(w * 0.3, crest - height * 0.2, w * 0.55, crest + height * 0.6, w - 5,
                     crest + (i == 0 ? 0.0 : height * 0.2));
        wave.lineTo(w - 5, bottom);
        wave.closeSubpath();
        QColor fill = tone;
        fill.setAlpha(i == 0 ? 70 : 110);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPath(wave);
    }
    painter.restore();
}

QImage paintCard(const Card& card)
{
    const QSize size = card.size;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, card.theme.groundTop);
    ground.setColorAt(1, card.theme.groundBottom);
    painter.fillRect(image.rect(), ground);
    painter.setPen(QPen(card.theme.rule, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9), 8, 8);
    card.theme.decorate(painter, size);

    const Lettering look{20, 14, LinePitch, card.theme.title, card.theme.text, card.theme.rule};
    const QRect area(Margin, 14, size.width() - 2 * Margin, size.height() - 14);
    letterTitle(painter, area, card.title, look, size.width() / 2);

    int top = area.top() + titleRows(look);
    const int textBottom =
        top + (card.stars > 0 ? 26 : 0) + LinePitch * static_cast<int>(card.lines.size());
    paintWaves(painter, size, card.theme.rule, textBottom);
    if (card.stars > 0) {
        paintStars(painter, card, top);
        top += 26;
    }
    letterLines(painter, area, top, card.lines, look);
    return image;
}

template <std::size_t I> QImage paintCardAt()
{
    return paintCard(Cards[I]);
}

template <std::size_t... I> PictureRows cardRows(std::index_sequence<I...>)
{
    return PictureRows{{Cards[I].path, Cards[I].size, Format::Jpeg, paintCardAt<I>,
                        Destination::ProgramFolder}...};
}

// The pair grid's bullets: a heart of 9 x 8 pixels that beats, in the
// section's tone and then a paler one, 80 ms each.
constexpr QSize BulletSize{9, 8};
constexpr int BeatMs = 80;
// A bit a pixel, the leftmost pixel in the highest of the nine bits.
constexpr std::array<std::uint16_t, 8> HeartRows = {
    0b011000110, 0b111101111, 0b111111111, 0b111111111,
    0b011111110, 0b001111100, 0b000111000, 0b000010000,
};

struct HeartTones {
    QRgb outline;
    QRgb fill;
    QRgb beat; // the fill of the second frame
};

// The heart's edge pixels take the outline, the others the fill, with one
// white gleam at the upper left.
QImage paintHeart(QRgb outline, QRgb fill)
{
    QImage image(BulletSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto inHeart = [](int x, int y) {
        return x >= 0 && x < BulletSize.width() && y >= 0 && y < BulletSize.height() &&
               (HeartRows[std::size_t(y)] >> (BulletSize.width() - 1 - x) & 1) != 0;
    };
    for (int y = 0; y < BulletSize.height(); ++y) {
        for (int x = 0; x < BulletSize.width(); ++x) {
            if (!inHeart(x, y))
                continue;
            const bool edge = !inHeart(x - 1, y) || !inHeart(x + 1, y) || !inHeart(x, y - 1) ||
                              !inHeart(x, y + 1);
            image.setPixel(x, y, edge ? outline : fill);
        }
    }
    image.setPixel(2, 2, qRgb(0xFF, 0xFF, 0xFF));
    return image;
}

// Sections 1 to 4: pink, orange, purple, blue.
constexpr HeartTones Pink{qRgb(0xC0, 0x20, 0x70), qRgb(0xFF, 0x70, 0xB0), qRgb(0xFF, 0xC0, 0xE0)};
constexpr HeartTones Orange{qRgb(0xB8, 0x50, 0x00), qRgb(0xFF, 0x90, 0x20), qRgb(0xFF, 0xD0, 0x90)};
constexpr HeartTones Purple{qRgb(0x60, 0x20, 0x90), qRgb(0xA0, 0x50, 0xE0), qRgb(0xD8, 0xB8, 0xF8)};
constexpr HeartTones Blue{qRgb(0x10, 0x40, 0xA0), qRgb(0x40, 0x80, 0xF0), qRgb(0xB0, 0xD0, 0xFF)};

template <const HeartTones& tones> std::vector<GifFrame> heartBeat()
{
    return {{paintHeart(tones.outline, tones.fill), {0, 0}, BeatMs},
            {paintHeart(tones.outline, tones.beat), {0, 0}, BeatMs}};
}

template <const HeartTones& tones> QImage heartFirstFrame()
{
    return paintHeart(tones.outline, tones.fill);
}

// The pointer over the grid's cells, 32 x 32 with its tip at (0, 0): a pink
// arrow outlined in dark red, trailing a small heart.
QImage paintPairCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(Pink.outline));
    painter.setBrush(QColor(Pink.fill));
    const QPoint arrow[] = {{0, 0}, {0, 15}, {4, 11}, {7, 18}, {9, 17}, {6, 10}, {11, 10}};
    painter.drawPolygon(arrow, int(std::size(arrow)));
    painter.end();
    const QImage heart = paintHeart(Pink.outline, Pink.fill);
    QPainter(&image).drawImage(QPoint(13, 16), heart);
    return image;
}

const PictureRows rows = {
    {"bloodtype/drop.pixels", {32, 32}, Format::Png, paintBloodDrop, Destination::Resource},
    {"bloodtype/heart_pink.gif", BulletSize, Format::Gif, heartFirstFrame<Pink>,
     Destination::Resource, heartBeat<Pink>},
    {"bloodtype/heart_orange.gif", BulletSize, Format::Gif, heartFirstFrame<Orange>,
     Destination::Resource, heartBeat<Orange>},
    {"bloodtype/heart_purple.gif", BulletSize, Format::Gif, heartFirstFrame<Purple>,
     Destination::Resource, heartBeat<Purple>},
    {"bloodtype/heart_blue.gif", BulletSize, Format::Gif, heartFirstFrame<Blue>,
     Destination::Resource, heartBeat<Blue>},
    {"bloodtype/pair_cursor.pixels", {32, 32}, Format::Png, paintPairCursor, Destination::Resource},
};
const PictureRows cards = cardRows(std::make_index_sequence<std::size(Cards)>());

} // namespace
