#include "colour/cocha.h"

#include "controls/xpradiobutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/picturefile.h"
#include "colour/pictures.h"
#include "shell/designkit.h"
#include "shell/windowregistry.h"

Cocha::Cocha(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // vw takes the size of each picture it shows; the group box cuts off
    // what reaches beyond it.
    vw = designkit::image(groupBox, {"vw", {2400, 240, 5055, 3855}});

    // 白色 is written in black like 黑色; the others in their own colour.
    const designkit::OptionRow colours[] = {
        {"x1", {240, 480, 1005, 255}, "黑色", colors::White, colors::Black},
        {"x2", {1440, 480, 1005, 255}, "白色", colors::White, colors::Black},
        {"x3", {240, 960, 1005, 255}, "紫色", colors::White, colors::Lavender},
        {"x4", {1440, 960, 1005, 255}, "蓝色", colors::White, colors::Blue},
        {"x5", {240, 1560, 1005, 255}, "粉色", colors::White, colors::Pink},
        {"x6", {1440, 1560, 1005, 255}, "绿色", colors::White, colors::Green},
        {"x7", {240, 2160, 1005, 255}, "黄色", colors::White, colors::PaleYellow},
        {"x8", {1440, 2160, 1005, 255}, "红色", colors::White, colors::Red},
    };
    // x1_Click ... x8_Click. None of the buttons closes the panels: the
    // group box around them does.
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = designkit::option(groupBox, colours[i]);
        connect(x[i], &Control::Click, this, [this, i] { x_Click(int(i)); });
    }

    // vw_MouseMove.
    closeMenusOnHover(vw);
}

void Cocha::Form_Load()
{
    TopicWindow::Form_Load();
    showRestPicture();
}

void Cocha::ResetStep()
{
    for (xpradiobutton* button : x)
        button->setValue(false);
    showRestPicture();
}

void Cocha::x_Click(int index)
{
    // A picture that cannot be read leaves the one on show; the button is
    // marked all the same.
    LoadPictureFile(registry().folder().path(pictures::CharacterColours[index]), *vw);
}

void Cocha::showRestPicture()
{
    LoadPictureFile(registry().folder().path(pictures::CharacterRest), *vw);
}
