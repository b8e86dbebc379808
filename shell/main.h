#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "shell/topicwindow.h"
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

    // A topic window the preload creates, in the order it creates them. The
    // last window of each group carries the percentage the progress bar
    // reaches after the group; the others carry none.
    struct PreloadStep {
        QStringView window;
        int percent = 0;
    };
    // The windows of the steps, in their order.
    static QStringList preloadedWindows();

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

// The preload's steps, group after group.
inline constexpr auto PreloadSteps = std::to_array<Main::PreloadStep>({
    {u"bla"},
    {u"stcha", 10},
    {u"sthigh"},
    {u"blliv", 20},
    {u"blmix"},
    {u"chtest", 30},
    {u"cocha"},
    {u"colive", 40},
    {u"cowomen"},
    {u"fout"},
    {u"ftest", 50},
    {u"stbase", 60},
    {u"blbase", 70},
    {u"chbase", 80},
    {u"cobase", 97},
    {u"fbase", 100},
});

// Whether the steps name every topic window exactly once, and nothing else: a
// window named twice would be created once and another never.
constexpr bool preloadsEveryTopicWindowOnce(std::span<const Main::PreloadStep> steps)
{
    return std::ranges::all_of(
               steps,
               [](const Main::PreloadStep& step) { return designRowsNamed(step.window) == 1; }) &&
           std::ranges::all_of(TopicDesigns, [steps](const TopicWindow::Design& design) {
               return std::ranges::count_if(steps, [&design](const Main::PreloadStep& step) {
                          return menu::text(step.window) == menu::text(design.name);
                      }) == 1;
           });
}

static_assert(preloadsEveryTopicWindowOnce(PreloadSteps),
              "the preload creates every topic window, each once");
