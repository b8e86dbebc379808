#include "starprofiles/stcha.h"

#include <QCursor>
#include <QPixmap>

#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"
#include "starprofiles/pictures.h"

namespace {

constexpr std::uint32_t TopicDesignBack = colors::Lavender;
// Where msgmid2's text stands for a profile, below its "字体缩小".
constexpr float ProfileTextTop = 400;

float topicLeft(int k)
{
    return 720.0f + 240.0f * static_cast<float>(k);
}

} // namespace

const std::array<Stcha::Sign, 12>& Stcha::signTable()
{
    static const std::array<Sign, 12> table = {{
        {u"by", u"白羊 03/21--04/20", 600, 1680, pictures::SymbolBy, u"白羊座的星座符号", true},
        {u"jn", u"金牛 04/21--05/20", 600, 1920, pictures::SymbolJn, u"金牛座的星座符号", true},
        {u"sz", u"双子 05/21--06/20", 600, 2160, pictures::SymbolSz, u"双子座的星座符号", true},
        {u"jx", u"巨蟹 06/22--07/22", 2400, 1680, pictures::SymbolJx, u"巨蟹座的星座符号", true},
        {u"szz", u"狮子 07/23--08/22", 2400, 1920, pictures::SymbolSzz, u"狮子座的星座符号", false},
        {u"cn", u"处女 08/23--09/22", 2400, 2160, pictures::SymbolCn, u"处女座的星座符号", false},
        {u"tc", u"天秤 09/23--10/22", 4080, 1680, pictures::SymbolTc, u"天秤座的星座符号", true},
        {u"tx", u"天蝎 10/23--11/21", 4080, 1920, pictures::SymbolTx, u"天蝎座的星座符号", false},
        {u"ss", u"射手 11/22--12/20", 4080, 2160, pictures::SymbolSs, u"射手座的星座符号", false},
        {u"mj", u"摩羯 12/21--01/19", 5760, 1680, pictures::SymbolMj, u"摩羯座的星座符号", false},
        {u"sp", u"水瓶 01/20--02/18", 5760, 1920, pictures::SymbolSp, u"水瓶座的星座符号", false},
        {u"sy", u"双鱼 02/19--03/20", 5760, 2160, pictures::SymbolSy, u"双鱼座的星座符号", false},
    }};
    return table;
}

Stcha::Stcha(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // The backdrop first, so that it lies beneath everything else of the page.
    xz = designkit::image(groupBox, {QStringLiteral("xz"), {120, 240, 7485, 3945}});
    // xz_MouseMove
    closeMenusOnHover(xz);

    tip = designkit::label(
        groupBox,
        {.name = QStringLiteral("tip"),
         .place = {1080, 360, 5415, 255},
         .caption = QStringLiteral("||此分析包含42项，做分析前先点击您的星座使之加亮再点星花||"),
         .fore = ChosenSign,
         .transparent = true});
    exp = designkit::label(groupBox, {.name = QStringLiteral("exp"),
                                      .place = {3000, 2520, 1935, 255},
                                      .fore = colors::Black,
                                      .transparent = true,
                                      .visible = false});
    smp = designkit::image(
        groupBox,
        {QStringLiteral("smp"), {3600, 2880, 450, 450}, pictures::SymbolPlaceholder, false});

    // by_Click ... sy_Click; by_MouseMove, jn_MouseMove, sz_MouseMove,
    // jx_MouseMove, tc_MouseMove
    for (std::size_t s = 0; s < signTable().size(); ++s) {
        const Sign& sign = signTable()[s];
        Label* label = designkit::label(groupBox, {.name = sign.name.toString(),
                                                   .place = {sign.left, sign.top, 1530, 180},
                                                   .caption = sign.caption.toString(),
                                                   .fore = OtherSign,
                                                   .transparent = true});
        connect(label, &Control::Click, this, [this, s] { signClick(s); });
        if (sign.closesPanels)
            closeMenusOnHover(label);
        signLabels[s] = label;
    }

    // lnum_MouseMove: the index plays no part.
    for (int k = 0; k < starprofiles::TopicCount; ++k) {
        const starprofiles::Topic& topic = starprofiles::topics()[static_cast<std::size_t>(k)];
        Label* label = designkit::label(groupBox, {.name = QStringLiteral("lnum"),
                                                   .place = {topicLeft(k), 240, 195, 735},
                                                   .caption = topic.caption.toString(),
                                                   .fore = colors::Black,
                                                   .back = TopicDesignBack,
                                                   .visible = false});
        closeMenusOnHover(label);
        lnum[static_cast<std::size_t>(k)] = label;
    }

    // imop_Click, imop1_Click, imop2_Click, imop3_Click, each given the topic;
    // imop2_MouseMove. Only the first two flowers come with a picture; give
    // hands it on to the others.
    imop1Holder = designkit::image(
        groupBox, {QStringLiteral("imop1"), {240, 960, 135, 120}, pictures::StarFlowerPink, false});
    imop1Holder->setCursor(QCursor(CompiledInPicture(pictures::FlowerCursor), 0, 0));
    connect(imop1Holder, &Control::Click, this, [this] { flowerClick(u"imop1", 0); });
    for (int k = 0; k < starprofiles::TopicCount; ++k) {
        const QStringView array = starprofiles::topics()[static_cast<std::size_t>(k)].flowers;
        const QString picture = k == 0   ? QString(pictures::StarFlowerPink)
                                : k == 1 ? QString(pictures::StarFlowerOrange)
                                         : QString();
        Image* flower = designkit::image(
            groupBox,
            {array.toString(), {topicLeft(k), 1200, 135, k < 2 ? 120.0f : 135.0f}, picture, false});
        connect(flower, &Control::Click, this, [this, array, k] { flowerClick(array, k); });
        if (array == u"imop2")
            closeMenusOnHover(flower);
        starFlowers[static_cast<std::size_t>(k)] = flower;
    }
}

void Stcha::Form_Load()
{
    TopicWindow::Form_Load();
    st12();
    // Without its backdrop the page shows the group box's own background.
    LoadPictureFile(registry().folder().path(pictures::Flower), *xz);
}

void Stcha::st12()
{
    for (Label* label : signLabels)
        label->setCursor(imop1Holder->cursor());
}

void Stcha::signClick(std::size_t s)
{
    const Sign& sign = signTable()[s];
    setcolor();
    mouico();
    see();
    exp->setCaption(sign.symbolCaption.toString());
    exp->show();
    // A symbol that cannot be read leaves the one shown before.
    LoadPictureFile(registry().folder().path(sign.symbol), *smp);
    smp->show();
    for (std::size_t other = 0; other < signLabels.size(); ++other)
        signLabels[other]->setForeColor(other == s ? ChosenSign : OtherSign);
}

void Stcha::setcolor()
{
    for (Label* label : lnum) {
        label->setBackColor(Unread);
        label->setForeColor(colors::Black);
    }
}

void Stcha::mouico()
{
    for (Image* flower : starFlowers)
        flower->setCursor(imop1Holder->cursor());
}

void Stcha::see()
{
    tip->hide();
    give();
    for (Label* label : lnum)
        label->show();
    for (Image* flower : starFlowers)
        flower->show();
}

void Stcha::give()
{
    // Pink under even topics, orange under odd ones, as the first two carry
    // them; the copies take every frame, so all of them twinkle.
    for (std::size_t k = 2; k < starFlowers.size(); ++k)
        starFlowers[k]->setFrames(starFlowers[k % 2]->Frames());
}

void Stcha::back()
{
    setcolor();
    exp->hide();
    smp->hide();
    for (Label* label : signLabels)
        label->setForeColor(OtherSign);
    tip->show();
    for (Label* label : lnum)
        label->hide();
    for (Image* flower : starFlowers)
        flower->hide();
}

void Stcha::flowerClick(QStringView array, int Index)
{
    messages::placeMsgmid2Text(registry(), ProfileTextTop);
    // Each array's handler knows only the topics of its own flowers.
    const bool ownFlower = starprofiles::topics()[static_cast<std::size_t>(Index)].flowers == array;
    for (std::size_t s = 0; s < signLabels.size(); ++s) {
        if (signLabels[s]->ForeColor() == ChosenSign && ownFlower)
            showCell(Index, signTable()[s].name.toString());
    }
}

void Stcha::showCell(int topic, const QString& sign)
{
    // The mark comes first and stays while the text is open.
    Label* label = lnum[static_cast<std::size_t>(topic)];
    label->setBackColor(colors::ButtonFace);
    label->setForeColor(colors::Black);

    const QString text = starprofiles::profileText(topic, sign);
    switch (starprofiles::profileWindow(topic, sign)) {
    case starprofiles::Window::Msg:
        messages::showInMsg(registry(), text);
        break;
    case starprofiles::Window::Msgmid:
        messages::showInMsgmid(registry(), text);
        break;
    case starprofiles::Window::Msgmid2:
        // A fill starts from the design layout: the answer gives again the
        // Top the preamble readied.
        messages::showInMsgmid2(registry(), text, {ProfileTextTop, std::nullopt, std::nullopt});
        break;
    case starprofiles::Window::Msgbig:
        // detec: every long text is laid out for one content height.
        messages::showInMsgbig(registry(), text, LongTextHeight, messages::Showing::Modeless);
        break;
    }
}
