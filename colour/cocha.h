#pragma once

#include <array>

#include "shell/topicwindow.h"

class Image;
class xpradiobutton;

// The colour-and-character window: eight colour buttons, each showing its
// colour's picture. The chosen colour lives only in the buttons' marks and
// the picture on show; every way out brings back the rest picture.
class Cocha : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"cocha");

    explicit Cocha(WindowRegistry& registry);

    // x1 to x8: 黑色 白色 紫色 蓝色 粉色 绿色 黄色 红色.
    std::array<xpradiobutton*, 8> x{};
    Image* vw;

protected:
    void Form_Load() override;
    // backo: no colour marked, the rest picture.
    void ResetStep() override;

private:
    void x_Click(int index);
    void showRestPicture();
};
