#include "bloodtype/blliv.h"

#include <cstdint>
#include <span>

#include "bloodtype/pictures.h"
#include "controls/robutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/picturefile.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/pictures.h"
#include "shell/statefiles.h"
#include "shell/windowregistry.h"

namespace {

constexpr std::uint32_t Plain = colors::Pink;
constexpr std::uint32_t Chosen = colors::Lavender;
constexpr int Back = 7;

// Ra_Click ... Ro_Click; their Tops are where resetbl puts them back.
const designkit::PushButtonRow TypeRows[] = {
    {"Ra", {360, 360, 855, 255}, "A型血"},
    {"Rb", {360, 840, 855, 255}, "B型血"},
    {"Rab", {360, 1320, 855, 255}, "AB型血"},
    {"Ro", {360, 1800, 855, 255}, "O型血"},
};

// R1_Click ... R8_Click, by number: the button and its pictures, one for
// every type (R1), four by type, or none (R7, which resets the window).
struct TopicRow {
    designkit::PushButtonRow button;
    std::span<const pictures::Name> pictures;
    bool closesPanels;
};
const TopicRow TopicRows[] = {
    {{"R1", {120, 735, 1605, 255}, "|血型与美容|女", false, Plain},
     {&pictures::LifeBeauty, 1},
     true},
    {{"R2", {120, 1215, 1605, 255}, "|血型与睡眠| ", false, Plain}, pictures::LifeSleep, true},
    {{"R3", {120, 1695, 1605, 255}, "|血型与饮茶|女", false, Plain}, pictures::LifeTea, true},
    {{"R4", {120, 2160, 1605, 255}, "|受欢迎指数|女", false, Plain},
     pictures::LifePopularity,
     true},
    {{"R5", {120, 2625, 1605, 255}, "|厚脸皮指数|女", false, Plain}, pictures::LifeCheek, true},
    {{"R6", {120, 3495, 1605, 255}, "|血型与性爱| ", false, Plain}, pictures::LifeIntimacy, false},
    {{"R7", {120, 3885, 1605, 255}, "返回", false, colors::Black}, {}, false},
    {{"R8", {120, 3045, 1605, 255}, "|女性血型特征| ", false, Plain}, pictures::LifeWomen, true},
};

void dataLost(WindowRegistry& registry)
{
    messages::showInMsg(registry, QStringLiteral("数据丢失！"), {480, 1360, std::nullopt});
}

} // namespace

Blliv::Blliv(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    for (int i = 0; i < 4; ++i) {
        ROButton* button = designkit::pushButton(groupBox, TypeRows[i]);
        typeButtons[std::size_t(i)] = button;
        connect(button, &Control::Click, this, [this, i] { chooseType(i); });
        closeMenusOnHover(button);
    }
    // Image2 gets the heart and im the flower at load.
    Image2 = designkit::image(groupBox, {"Image2", {240, 3120, 735, 615}});
    im = designkit::image(groupBox, {"im", {1920, 240, 5535, 3735}});
    closeMenusOnHover(im);
    // The column stands in design order: R8 lies between R5 and R6.
    for (int k : {1, 2, 3, 4, 5, 8, 6, 7}) {
        const TopicRow& row = TopicRows[k - 1];
        ROButton* button = designkit::pushButton(groupBox, row.button);
        topicButtons[std::size_t(k - 1)] = button;
        connect(button, &Control::Click, this, [this, k] { topic_Click(k); });
        if (row.closesPanels)
            closeMenusOnHover(button);
    }
}

void Blliv::Form_Load()
{
    ApplySkin();
    // A missing picture leaves its image empty.
    const ProgramFolder& folder = registry().folder();
    LoadPictureFile(folder.path(pictures::Heart), *Image2);
    LoadPictureFile(folder.path(pictures::Flower), *im);
}

void Blliv::ResetStep()
{
    resetbl();
}

void Blliv::resetbl()
{
    // Without the flower the last topic picture stays.
    LoadPictureFile(registry().folder().path(pictures::Flower), *im);
    for (ROButton* button : topicButtons)
        button->hide();
    Image2->show();
    for (int i = 0; i < 4; ++i) {
        typeButtons[std::size_t(i)]->setTop(TypeRows[i].place.top);
        typeButtons[std::size_t(i)]->show();
    }
    markTopic(0);
}

void Blliv::markTopic(int chosen)
{
    for (int k = 1; k <= 8; ++k) {
        if (k != Back)
            topicButtons[std::size_t(k - 1)]->setForeColor(k == chosen ? Chosen : Plain);
    }
}

void Blliv::chooseType(int type)
{
    // Every topic reads the type back from the file, so a choice that could
    // not be stored must not open them: a file left from an earlier choice
    // would show another type's pictures.
    if (!statefiles::writeOwnType(registry().folder(), type + 1)) {
        messages::showInMsg(registry(), QStringLiteral("血型未能保存！"),
                            {480, 1360, std::nullopt});
        return;
    }
    for (int i = 0; i < 4; ++i)
        typeButtons[std::size_t(i)]->setVisible(i == type);
    typeButtons[std::size_t(type)]->setTop(TypeRows[0].place.top);
    Image2->hide();
    for (ROButton* button : topicButtons)
        button->show();
}

void Blliv::topic_Click(int topic)
{
    const TopicRow& row = TopicRows[topic - 1];
    if (row.pictures.empty()) {
        resetbl();
        return;
    }
    markTopic(topic);
    const ProgramFolder& folder = registry().folder();
    if (row.pictures.size() == 1) {
        LoadPictureFile(folder.path(row.pictures[0]), *im);
        return;
    }
    const std::optional<int> type = statefiles::readOwnType(folder);
    if (!type) {
        dataLost(registry());
        return;
    }
    if (*type != statefiles::NoType) {
        if (!LoadPictureFile(folder.path(row.pictures[std::size_t(*type - 1)]), *im))
            dataLost(registry());
    }
}
