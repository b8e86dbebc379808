#pragma once

#include "shell/scrollpanel.h"
#include "shell/topicwindow.h"

class PictureBox;
class TextBox;
class VScroll;

// The personality theory page: one long article on personality, built once at
// load and read in a scrolled viewer inside the group box.
class Fbase : public TopicWindow {
    Q_OBJECT

public:
    explicit Fbase(WindowRegistry& registry);

    PictureBox* Picture1a;
    PictureBox* pp2a;
    TextBox* la2a;
    VScroll* VScroll2a;

protected:
    void Form_Load() override;
    void ResetStep() override { leave(); }

private:
    // char: builds the article and fits the viewer to it (the underscore
    // keeps the name off the keyword).
    void char_();
    void leave();
    void VScroll2a_ScrollChange();

    ScrollPanel viewer_;
};
