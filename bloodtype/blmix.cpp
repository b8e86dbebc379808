#include "bloodtype/blmix.h"

#include <QCursor>
#include <QPixmap>

#include "bloodtype/pairs_texts.h"
#include "bloodtype/pictures.h"
#include "controls/robutton.h"
#include "controls/xpgroupbox.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"

namespace {

using designkit::Place;

// The sections in button order: the caption, and the last cell they show.
// Only section 3 (man by woman) shows the mirrored pairs 10 to 15 and the
// axis labels 男 and 女; section 1 answers in msgmid2, the others in msgbig.
struct Section {
    const char* button;
    const char* caption;
    float left;
    int lastCell;
};
const Section Sections[] = {
    {"b1", "血型组合泛论", 360, 9},
    {"b2", "情人血型组合", 2160, 9},
    {"b3", "夫妻血型组合详论", 4080, 15},
    {"b4", "夫妻血型组合分析", 5880, 9},
};
constexpr int ManByWoman = 3;
constexpr int ShortNotes = 1;

// The cells by index: column the man's type, row the woman's, A B AB O from
// the left and from the top.
const Place Cells[] = {
    {1080, 1320, 135, 120}, // A, A
    {2160, 1320, 135, 120}, // B, A
    {3240, 1320, 135, 120}, // AB, A
    {4320, 1320, 135, 120}, // O, A
    {2160, 2040, 135, 120}, // B, B
    {3240, 2040, 135, 120}, // AB, B
    {4320, 2040, 135, 120}, // O, B
    {3240, 2880, 135, 120}, // AB, AB
    {4320, 2880, 135, 120}, // O, AB
    {4320, 3720, 135, 120}, // O, O
    {1080, 2040, 135, 120}, // A, B
    {1080, 2880, 135, 120}, // A, AB
    {2160, 2880, 135, 120}, // B, AB
    {960, 3720, 135, 120},  // A, O
    {2040, 3720, 135, 120}, // B, O
    {3240, 3720, 135, 120}, // AB, O
};

} // namespace

Blmix::Blmix(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // The backdrop lies under everything else in the group box.
    im = designkit::image(groupBox, {"im", {600, 480, 5775, 3495}});
    im->setStretch(true);
    // im_MouseMove; xpgroupbox1_MouseMove comes with the group box.
    closeMenusOnHover(im);

    const designkit::LabelRow axes[] = {
        {.name = "label2", .place = {1200, 720, 255, 255}, .caption = "A", .transparent = true},
        {.name = "Label3", .place = {2280, 720, 255, 255}, .caption = "B", .transparent = true},
        {.name = "Label4", .place = {3240, 720, 255, 255}, .caption = "AB", .transparent = true},
        {.name = "Label5", .place = {4320, 720, 135, 255}, .caption = "O", .transparent = true},
        {.name = "Label6", .place = {480, 1320, 135, 255}, .caption = "A", .transparent = true},
        {.name = "Label7", .place = {480, 2040, 135, 255}, .caption = "B", .transparent = true},
        {.name = "Label8", .place = {480, 2760, 255, 255}, .caption = "AB", .transparent = true},
        {.name = "Label9", .place = {480, 3720, 135, 375}, .caption = "O", .transparent = true},
    };
    for (std::size_t i = 0; i < axisLabels.size(); ++i)
        axisLabels[i] = designkit::label(groupBox, axes[i]);
    Lm = designkit::label(groupBox, {.name = "Lm",
                                     .place = {720, 720, 255, 255},
                                     .caption = "男",
                                     .transparent = true,
                                     .visible = false});
    Lw = designkit::label(groupBox, {.name = "Lw",
                                     .place = {480, 960, 255, 255},
                                     .caption = "女",
                                     .transparent = true,
                                     .visible = false});

    for (std::size_t k = 0; k < bullets.size(); ++k)
        bullets[k] = designkit::image(groupBox, {QStringLiteral("I%1").arg(k + 1),
                                                 {120, 240.0f * float(k + 1), 135, 120},
                                                 pictures::PairBullets[k],
                                                 false});
    bullets[0]->setCursor(QCursor(CompiledInPicture(pictures::PairCursor), 0, 0));

    // ch_Click: one handler for the family.
    for (std::size_t i = 0; i < ch.size(); ++i) {
        ch[i] = designkit::image(groupBox, {QStringLiteral("ch(%1)").arg(i), Cells[i], {}, false});
        connect(ch[i], &Control::Click, this, [this, i] { ch_Click(int(i)); });
    }

    // b1_Click ... b4_Click: one handler for the four sections.
    for (std::size_t k = 0; k < sectionButtons.size(); ++k) {
        const Section& section = Sections[k];
        sectionButtons[k] = designkit::pushButton(
            groupBox, {section.button, {section.left, 240, 1605, 255}, section.caption});
        sectionButtons[k]->setForeColor(NotChosen);
        connect(sectionButtons[k], &Control::Click, this, [this, k] { section_Click(int(k) + 1); });
    }
}

void Blmix::Form_Load()
{
    ApplySkin();
    // Without the picture the grid simply has no backdrop.
    LoadPictureFile(registry().folder().path(pictures::Flower), *im);
}

void Blmix::ResetStep()
{
    losefocus();
}

void Blmix::losefocus()
{
    for (Image* cell : ch)
        cell->hide();
    for (ROButton* button : sectionButtons)
        button->setForeColor(NotChosen);
    Lm->hide();
    Lw->hide();
}

void Blmix::section_Click(int section)
{
    ROButton* chosen = sectionButtons[std::size_t(section - 1)];
    chosen->setForeColor(Chosen);
    for (ROButton* button : sectionButtons) {
        if (button != chosen)
            button->setForeColor(NotChosen);
    }
    const Image* bullet = bullets[std::size_t(section - 1)];
    const int lastCell = Sections[section - 1].lastCell;
    for (int i = 0; i <= lastCell; ++i) {
        Image* cell = ch[std::size_t(i)];
        cell->setFrames(bullet->Frames());
        cell->setCursor(bullets[0]->cursor());
        cell->show();
    }
    for (std::size_t i = std::size_t(lastCell) + 1; i < ch.size(); ++i)
        ch[i]->hide();
    Lm->setVisible(section == ManByWoman);
    Lw->setVisible(section == ManByWoman);
}

void Blmix::ch_Click(int Index)
{
    // Each section asks its own button, one after another; while a text is
    // shown modal nothing else can change the section.
    for (int section = 1; section <= int(sectionButtons.size()); ++section) {
        if (sectionButtons[std::size_t(section - 1)]->ForeColor() != Chosen ||
            Index >= pairs_texts::entryCount(section))
            continue;
        const QString text = pairs_texts::pairText(section, Index);
        const std::optional<float> height = pairs_texts::pairHeight(section, Index);
        if (section == ShortNotes) {
            messages::showInMsgmid2(registry(), text, {std::nullopt, height, std::nullopt});
        } else {
            // detec: the bar laid out for the entry's height, then msgbig
            // shown modal.
            messages::showInMsgbig(registry(), text, height, messages::Showing::Modal);
        }
    }
}
