#include "personality/fbase.h"

#include <cstdint>

#include "controls/xpgroupbox.h"
#include "personality/fbase_texts.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
// The article's laid-out height in twips, the same for the text and its panel.
constexpr float ArticleHeight = 22900;

} // namespace

Fbase::Fbase(WindowRegistry& registry) : TopicWindow(registry, *designOf(QStringLiteral("fbase")))
{
    Picture1a = new PictureBox(groupBox, QStringLiteral("Picture1a"));
    Picture1a->setBorder(false);
    Picture1a->setBackColor(White);
    Picture1a->Move(120, 240, 7515, 4040);

    // The panel takes no input, so the text in it can be neither selected nor
    // edited: only the bar moves it.
    pp2a = new PictureBox(Picture1a, QStringLiteral("pp2a"));
    pp2a->setBorder(false);
    pp2a->setBackColor(White);
    pp2a->setEnabled(false);
    pp2a->Move(0, 0, 7155, 4020);

    la2a = new TextBox(pp2a, QStringLiteral("la2a"));
    la2a->setMultiLine(true);
    la2a->setBorder(false);
    la2a->setBackColor(White);
    la2a->setDesignFont(fonts::designFont(fonts::Song, 9));
    la2a->Move(0, 0, 7100, 3960);

    VScroll2a = new VScroll(Picture1a, QStringLiteral("VScroll2a"));
    VScroll2a->Move(7200, 0, 255, 4005);
    connect(VScroll2a, &VScroll::ScrollChange, this, [this] { VScroll2a_ScrollChange(); });

    viewer_ = {Picture1a, pp2a, la2a, VScroll2a};
}

void Fbase::Form_Load()
{
    ApplySkin();
    char_();
}

void Fbase::char_()
{
    la2a->setText(fbase_texts::article());
    viewer_.FitScrollBar(ArticleHeight);
}

void Fbase::leave()
{
    // 1, not 0: the page opens again a hundredth of the way down.
    VScroll2a->setScrollValue(1);
}

void Fbase::VScroll2a_ScrollChange()
{
    menuhide();
    viewer_.ScrollToValue();
}
