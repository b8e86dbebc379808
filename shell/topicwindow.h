#pragma once

#include <algorithm>
#include <array>
#include <string_view>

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
        QStringView name;
        QStringView groupBoxName;
        QStringView caption;
        ResetTiming reset = ResetTiming::AfterChoice;
        // Moving over the group box closes the panels (xpgroupbox1_MouseMove).
        bool groupBoxClosesPanels = true;
    };

    // The design of the window of this name. Known while compiling: a name no
    // row has stops the build, so no window is ever made on a missing design.
    static consteval const Design& designOf(std::u16string_view name);

    xpgroupbox* groupBox;
    xpcmdbutton* xpcmdbutton1;

protected:
    TopicWindow(WindowRegistry& registry, const Design& design);

    void Form_Load() override;
    // "返回": the main window comes back, this one goes and starts afresh.
    virtual void xpcmdbutton1_Click();
};

// The topic windows in the order of the menu. Name, group box, caption, reset
// timing, whether the group box closes the panels.
inline constexpr auto TopicDesigns = std::to_array<TopicWindow::Design>({
    {u"fbase", u"xpgroupbox1", u"性格气质概述"},
    {u"ftest", u"xpgroupbox1", u"性格向性测试"},
    {u"fout", u"xpgroupbox1", u"自我形象测试"},
    {u"stbase", u"xpgroupboxcol", u"漫话星象学说", TopicWindow::ResetTiming::AfterChoice, false},
    {u"stcha", u"xpgroupbox1", u"十二星座基本分析"},
    {u"sthigh", u"xpgroupbox1", u"十二星座进阶分析", TopicWindow::ResetTiming::BeforeChoice},
    {u"blbase", u"xpgroupboxcol", u"血型研究概论", TopicWindow::ResetTiming::AfterChoice, false},
    {u"bla", u"xpgroupbox2", u"四种血型性格分析"},
    {u"blmix", u"xpgroupbox1", u"血型组合研究"},
    {u"blliv", u"xpgroupbox1", u"血型与生活"},
    {u"chbase", u"xpgroupbox1", u"气质泛论"},
    {u"chtest", u"xpfr", u"气质测试", TopicWindow::ResetTiming::AfterChoice, false},
    {u"cobase", u"xpgroupboxcol", u"初识色彩分析", TopicWindow::ResetTiming::AfterChoice, false},
    {u"cocha", u"xpgroupbox1", u"色彩与性格"},
    {u"colive", u"xpgroupbox1", u"色彩与生活"},
    {u"cowomen", u"xpgroupbox1", u"|色彩与女性|女性化妆的色彩心理学|",
     TopicWindow::ResetTiming::Never},
});

// How many design rows have this name.
constexpr auto designRowsNamed(QStringView name)
{
    return std::ranges::count_if(TopicDesigns, [name](const TopicWindow::Design& design) {
        return menu::text(design.name) == menu::text(name);
    });
}

static_assert(std::ranges::all_of(menu::Entries,
                                  [](const menu::Entry& entry) {
                                      return entry.window.isEmpty() ||
                                             designRowsNamed(entry.window) == 1;
                                  }),
              "every window the menu opens has exactly one design row");
static_assert(std::ranges::all_of(TopicDesigns,
                                  [](const TopicWindow::Design& design) {
                                      return menu::entriesOpening(design.name) == 1;
                                  }),
              "every design row is a window the menu opens");

consteval const TopicWindow::Design& TopicWindow::designOf(std::u16string_view name)
{
    for (const Design& design : TopicDesigns) {
        if (menu::text(design.name) == name)
            return design;
    }
    throw "no topic window has this name";
}
