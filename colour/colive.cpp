#include "colour/colive.h"

#include "colour/colive_texts.h"
#include "controls/xpradiobutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "shell/pictures.h"
#include "shell/designkit.h"
#include "shell/windowregistry.h"

Colive::Colive(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // The picture lies under the text, which is drawn over it.
    vw = designkit::image(groupBox, {"vw", {1440, 240, 5655, 3960}});
    lav = designkit::label(groupBox, {.name = "lav",
                                      .place = {1920, 1440, 4215, 1695},
                                      .fore = colors::Grey,
                                      .transparent = true});

    // One column at a pitch of 360, numbered out of screen order; 白色 is
    // written in the button's own black, the others in tints of their colour.
    const designkit::OptionRow colours[] = {
        {"x1", {240, 360, 885, 255}, "灰色", colors::White, colors::Silver},
        {"x2", {240, 720, 1005, 255}, "白色", colors::White},
        {"x3", {240, 1080, 885, 255}, "紫色", colors::White, colors::Lavender},
        {"x4", {240, 1440, 1005, 255}, "蓝色", colors::White, colors::Blue},
        {"x5", {240, 2160, 885, 255}, "粉色", colors::White, colors::Pink},
        {"x6", {240, 2520, 1005, 255}, "绿色", colors::White, colors::Green},
        {"x7", {240, 1800, 885, 255}, "黄色", colors::White, colors::PaleYellow},
        {"x8", {240, 3240, 1005, 255}, "红色", colors::White, colors::Red},
        {"x9", {240, 2880, 855, 255}, "棕色", colors::White, colors::LightOrange},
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
