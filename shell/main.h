#pragma once

#include "shell/windowchrome.h"

class Image;
class PictureBox;
class Timer;
class xpcmdbutton;
class xpgroupbox;

// The main window: the first window shown and the one that lives for the whole
// run. It preloads the topic windows, toggles between two pictures and ends
// the program when its exit timer ticks.
class Main : public WindowChrome {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"main";

    explicit Main(WindowRegistry& registry);

    // The topic windows in the order the preload creates them, a group per step
    // of the progress bar, with the percentage reached after each group.
    struct PreloadGroup {
        QStringList windows;
        int percent;
    };
    static const QList<PreloadGroup>& preloadGroups();

    xpgroupbox* xpgroupbox1;
    Image* Idef;
    Image* Image2;
    PictureBox* Pgo;
    Image* Igo;
    xpcmdbutton* xpcmdbutton1;
    Timer* Ttry;
    Timer* Timer1;

signals:
    // The exit timer has ticked: the program ends now.
    void ProgramEnd();

protected:
    void Form_Load() override;
    void armProgramEnd() override;

private:
    void Ttry_Timer();
    void xpcmdbutton1_Click();
    void Timer1_Timer();
    void showPictureState(bool builtIn);

    bool alternativeRead_ = false;
};
