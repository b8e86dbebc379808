#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/form.h"
#include "shell/menutable.h"

class Frame;
class Image;
class ROButton;
class SmartNetXpButton;
class WindowRegistry;
class xpcmdbutton;
class xpgroupbox;

// The frame the main window and every topic window share: the background skin,
// dragging, the minimise and close images, the exit button, the menu bar with
// its six drop panels and the navigation menu in them, with its dispatcher.
// Each window has its own copy and it acts on that window alone; only the skin
// and the exit reach the main window.
class WindowChrome : public Form {
    Q_OBJECT

public:
    // When a window resets itself after a menu choice.
    enum class ResetTiming { Never, AfterChoice, BeforeChoice };

    struct Setup {
        QString name;
        QString titleImage;  // "Imlogo" in the main window, "Image1" elsewhere
        QString exitCaption; // "退 出" in the main window, "退出" elsewhere
        ResetTiming reset = ResetTiming::AfterChoice;
    };

    WindowChrome(WindowRegistry& registry, const Setup& setup);

    WindowRegistry& registry() const { return registry_; }

    void ApplySkin();
    void DragWindow(int button);
    void menuhide();
    void ShowDropPanel(int k);
    void HideOtherPanels(int k);
    void RequestExit();
    void SmartNetXpButton1_ItemClick(int index);
    // Moving the pointer over the control closes every open panel.
    void closeMenusOnHover(Control* control);

    std::array<ROButton*, menu::PanelCount> menuButtons{};
    std::array<Frame*, menu::PanelCount> panels{};
    std::array<SmartNetXpButton*, menu::EntryCount> SmartNetXpButton1{};
    Image* Immin;
    Image* Imclose;
    Image* ImMin1;
    Image* ImMin2;
    Image* ImClose1;
    Image* ImClose2;
    Image* titleImage;
    xpcmdbutton* xpcmdbutton2;

protected:
    // What the window puts back to its start with every menu choice.
    virtual void ResetStep() {}
    // A window's own steps when another window's menu opens it: before it is
    // shown, and once the calling window has hidden itself.
    virtual void beforeOpenedFromMenu() {}
    virtual void afterOpenedFromMenu() {}
    // What a window does on its way out of the program, once it is hidden.
    virtual void exitStep() {}
    // Where every way out of the program ends, in the main window: it arms
    // the timer that ends the program.
    virtual void armProgramEnd() {}

    // The main window, made first when it is not there yet, shown modeless:
    // where every way back from a window leads.
    void showMainWindow();
    // The content group box every window has at 120, 480, 7695 x 4335, with
    // its stored caption; in most windows moving over it closes the panels.
    xpgroupbox* contentBox(const QString& name, const QString& caption, bool closesPanels = true);
    // A command button of the bottom row (Top 4920, 945 x 300) with its caption.
    xpcmdbutton* bottomButton(const QString& name, const QString& caption, float left);

private:
    void ImageButtonLook(Image* image, Image* normal, Image* pressed);
    void openTopicWindow(int k);
    void startCompanion(int k);

    WindowRegistry& registry_;
    Setup setup_;
    // The menu entry that opens this window: choosing it here does nothing.
    std::optional<int> ownEntry_;
};
