#pragma once

#include <array>

#include "shell/topicwindow.h"

class Image;
class Label;
class xpradiobutton;

// The colour-in-the-home window: nine colour buttons, each putting its
// paragraph on interior design into the label over the flower picture. The
// chosen colour lives only in the buttons' marks and the label's text.
class Colive : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"colive");

    explicit Colive(WindowRegistry& registry);

    // x1 to x9 by their own numbering, which is not their order on screen.
    std::array<xpradiobutton*, 9> x{};
    Label* lav;
    Image* vw;

protected:
    void Form_Load() override;
    // goback: no colour chosen, the flower read again, the rest text.
    void ResetStep() override;
    // The reset runs while the window is still on screen, after the main
    // window has come back.
    void xpcmdbutton1_Click() override;

private:
    void x_Click(int button);
    void showRest();
};
