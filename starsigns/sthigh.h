#pragma once

#include "shell/topicwindow.h"

class Image;

// The advanced-analysis page: one picture that starts the outside star-sign
// program and then rests until the user leaves the page or uses its menu.
// Whether it is armed lives only in the picture's own Enabled and pointer.
class Sthigh : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"sthigh");

    explicit Sthigh(WindowRegistry& registry);

    Image* xz;
    Image* Image2;

    // MousePointer 99: the picture's own red arrow; 0: the ordinary pointer.
    int MousePointer() const { return mousePointer_; }

protected:
    void Form_Load() override;
    // Re-arming: the red arrow, then enabled; it runs before every menu
    // choice and after the back button has hidden the page.
    void ResetStep() override;

private:
    void Image2_Click();
    void setMousePointer(int pointer);

    int mousePointer_ = 99;
};
