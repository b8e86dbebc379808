#pragma once

#include <array>

#include "shell/menutable.h"
#include "shell/windowchrome.h"

class xpcmdbutton;
class xpgroupbox;

// What every topic window is made on: the shared frame, the content group box
// and the back button. Each topic window is a class of its own (or a theory
// page) that fills the group box with its content and says how it resets.
class TopicWindow : public WindowChrome {
    Q_OBJECT

public:
    // A topic window's own entry in the menu is the one that opens it by name.
    struct Design {
        QString name;
        QString groupBoxName;
        QString caption;
        ResetTiming reset = ResetTiming::AfterChoice;
        // Moving over the group box closes the panels (xpgroupbox1_MouseMove).
        bool groupBoxClosesPanels = true;
    };

    // The topic windows in the order of the menu, one for each entry that
    // opens a window.
    static const std::array<Design, menu::WindowCount>& designs();
    static const Design* designOf(const QString& name);

    xpgroupbox* groupBox;
    xpcmdbutton* xpcmdbutton1;

protected:
    TopicWindow(WindowRegistry& registry, const Design& design);

    void Form_Load() override;
    // "返回": the main window comes back, this one goes and starts afresh.
    virtual void xpcmdbutton1_Click();
};
