#pragma once

#include "shell/messagewindow.h"
#include "shell/scrollpanel.h"

class PictureBox;
class TextBox;
class VScroll;

// A long text that scrolls. The caller sets the text and the heights, then
// fits the viewer.
class Msgbig : public MessageWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"msgbig";

    explicit Msgbig(WindowRegistry& registry);

    // The viewer's design places, with the text scrolled to its top.
    void restoreDesignLayout() override;

    PictureBox* Picture1;
    PictureBox* pp2;
    TextBox* La2;
    VScroll* VScroll2;
    ScrollPanel viewer;

private:
    void VScroll2_ScrollChange();
};
