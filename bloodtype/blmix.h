#pragma once

#include <array>
#include <cstdint>

#include "platform/colors.h"
#include "shell/topicwindow.h"

class Image;
class Label;
class ROButton;

// The blood-type pair grid: four section buttons over a grid of the man's
// type (columns) by the woman's (rows). A section shows its cells with its
// bullet; a cell shows the section's text on its pair in a message window.
// The window keeps no record of the section in force but the colour of its
// button, which the cells read back.
class Blmix : public TopicWindow {
    Q_OBJECT

public:
    // The colour of the section button in force, and of the others.
    static constexpr std::uint32_t Chosen = colors::Periwinkle;
    static constexpr std::uint32_t NotChosen = colors::Pink;

    static constexpr const Design& WindowDesign = designOf(u"blmix");

    explicit Blmix(WindowRegistry& registry);

    Image* im;
    std::array<ROButton*, 4> sectionButtons{}; // b1 ... b4
    // The bullet templates, never shown; I1 also carries the cells' pointer.
    std::array<Image*, 4> bullets{}; // I1 ... I4
    std::array<Image*, 16> ch{};
    // The column headings A, B, AB, O, then the row headings.
    std::array<Label*, 8> axisLabels{}; // label2 ... Label9
    Label* Lm;                          // 男, over the columns
    Label* Lw;                          // 女, beside the rows

    // The reset: no section in force, no cell shown.
    void losefocus();

protected:
    void Form_Load() override;
    void ResetStep() override;

private:
    void section_Click(int section);
    void ch_Click(int Index);
};
