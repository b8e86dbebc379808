#pragma once

#include "platform/form.h"

class Label;
class ROButton;
class WindowRegistry;

// The small windows that show what other windows have to tell: the caller
// fills the window, places its controls and shows it, modal as a rule; OK
// destroys it and nothing comes back. The next use builds it anew from its
// design. Every one draws its caption itself, in two tones, and is dragged by
// its background.
class MessageWindow : public Form {
    Q_OBJECT

public:
    // Where the window first appears.
    enum class Opening { CentreOfScreen, CentreOfCaller };

    // What each message window has of its own.
    struct Design {
        QString name;
        float width; // client area, twips
        float height;
        QString caption;
        float titleTop; // where PaintTitle writes, twips
        Opening opening;
        bool thinBorder;    // a frame line round the window
        QString background; // resource of the background picture
        float okLeft;       // ROButton1
        float okTop;
        float okWidth;
        float okHeight;
    };
    static const Design& design(const QString& name);

    MessageWindow(WindowRegistry& registry, const Design& design);

    // Writes the caption into the background, a pale copy peeping out above a
    // dark one; it stays until the window goes.
    void PaintTitle();
    // A left press moves the window with the pointer; other buttons do nothing.
    void DragWindow(int button);
    // Every control a caller may move, size or scroll back where the design
    // has it, so that new content stands as in a window made for it; what the
    // user chose (where the window was dragged, a shrunken font) stays.
    virtual void restoreDesignLayout();

    ROButton* ROButton1;

protected:
    // "字体缩小" on the two medium windows: any press shrinks the text's font
    // to 8 pt for good, a left press then drags as the background does.
    void addShrinkFont(Label* label, Label* text);
    void ShrinkFont(Label* text);
    // Presses on the control drag the window as presses on the background do.
    void dragBy(Control* control);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ROButton1_Click();
    void placeForOpening();
    const Form* callingWindow() const;

    WindowRegistry& registry_;
    const Design& design_;
    bool placed_ = false;
};
