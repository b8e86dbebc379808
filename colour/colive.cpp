#include "colour/colive.h"

#include "colour/colive_texts.h"
#include "controls/xpradiobutton.h"
#include "controls/xpgroupbox.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "platform/picturepaths.h"
#include "shell/designkit.h"
#include "shell/windowregistry.h"

Colive::Colive(WindowRegistry& registry)
    : TopicWindow(registry, *designOf(QStringLiteral("colive")))
{
    // The picture lies under the text, which is drawn over it.
    vw = designkit::image(groupBox, {"vw", {1440, 240, 5655, 3960}});
    lav = designkit::label(
        groupBox,
        {.name = "lav", .place = {1920, 1440, 4215, 1695}, .fore = 0x808080, .transparent = true});

    // One column at a pitch of 360, numbered out of screen order; 白色 is
    // written in the button's own black, the others in tints of their colour.
    const designkit::OptionRow colours[] = {
        {"x1", {240, 360, 885, 255}, "灰色", 0xFFFFFF, 0xC0C0C0},
        {"x2", {240, 720, 1005, 255}, "白色", 0xFFFFFF},
        {"x3", {240, 1080, 885, 255}, "紫色", 0xFFFFFF, 0xFFC0C0},
        {"x4", {240, 1440, 1005, 255}, "蓝色", 0xFFFFFF, 0xFF0000},
        {"x5", {240, 2160, 885, 255}, "粉色", 0xFFFFFF, 0xFF80FF},
        {"x6", {240, 2520, 1005, 255}, "绿色", 0xFFFFFF, 0x00C000},
        {"x7", {240, 1800, 885, 255}, "黄色", 0xFFFFFF, 0x80FFFF},
        {"x8", {240, 3240, 1005, 255}, "红色", 0xFFFFFF, 0x0000FF},
        {"x9", {240, 2880, 855, 255}, "棕色", 0xFFFFFF, 0x80C0FF},
    };
    // x1_Click ... x9_Click. The buttons do not close the panels.
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = designkit::option(groupBox, colours[i]);
        connect(x[i], &Control::Click, this, [this, i] { x_Click(int(i) + 1); });
    }

    // lav_MouseMove, vw_MouseMove.
    closeMenusOnHover(lav);
    closeMenusOnHover(vw);
}

void Colive::Form_Load()
{
    TopicWindow::Form_Load();
    showRest();
}

void Colive::ResetStep()
{
    for (xpradiobutton* button : x)
        button->setValue(false);
    showRest();
}

void Colive::xpcmdbutton1_Click()
{
    showMainWindow();
    ResetStep();
    Hide();
}

void Colive::x_Click(int button)
{
    lav->setCaption(colive_texts::colourText(button));
}

void Colive::showRest()
{
    // Read anew each time; a picture that cannot be read leaves the one on
    // show, and the rest text comes all the same.
    LoadPictureFile(registry().folder().path(pictures::Flower), *vw);
    lav->setCaption(colive_texts::restText());
}
