#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <QString>
#include <QStringView>

#include "platform/smartnetxpbutton.h"

// The navigation menu, the same in every window: the buttons of the menu bar,
// the drop panel under each, and the entries in the panels. This is the one
// place an entry is written: the chrome sizes its controls by the counts below,
// takes each entry's look from its row, and a window's own entry is the one
// that opens it.
namespace menu {

// A drop panel and the menu-bar button that opens it, by their design names.
struct Panel {
    QStringView button;
    QStringView buttonCaption;
    float buttonHeight;      // twips
    bool buttonStoresColour; // the button stores a fore colour of its own
    QStringView frame;
    float width;  // twips
    float height; // twips
};

inline constexpr auto Panels = std::to_array<Panel>({
    {u"ROButton1", u"基础", 320, true, u"Frame1", 2535, 1215},
    {u"ROButton2", u"星座", 315, false, u"Frame2", 3495, 1215},
    {u"ROButton3", u"血型", 315, false, u"Frame3", 3375, 1575},
    {u"ROButton4", u"气质", 315, false, u"Frame4", 2535, 855},
    {u"ROButton5", u"色彩", 315, false, u"Frame5", 2655, 1575},
    {u"ROButton6", u"娱乐", 315, true, u"Frame6", 2535, 855},
});
inline constexpr int PanelCount = static_cast<int>(Panels.size());

struct Entry {
    int panel; // 1 to PanelCount: the panel of that row, Frame1 under ROButton1 ...
    QStringView caption;
    QStringView window;  // the topic window the entry opens, empty for a companion
    QStringView program; // the companion program it starts, relative to the program folder
    float top;           // twips within its panel
    float width;         // twips
    SmartNetXpButton::Look look = {};
};

// The entries in the order of their indexes, SmartNetXpButton1(0) first.
inline constexpr auto Entries = std::to_array<Entry>({
    {1, u"性格气质概述", u"fbase", {}, 120, 2295, {.shadowcolor = 0xA58947}},
    {1, u"性格向性（测试）", u"ftest", {}, 465, 2295},
    {1, u"形象定位（测试）", u"fout", {}, 805, 2295, {.captionoffsetleft = 6}},
    {2, u"漫话星象学说", u"stbase", {}, 120, 3255},
    {2, u"十二星座基本分析（含42项）", u"stcha", {}, 460, 3255},
    {2, u"十二星座进阶分析（>250项）", u"sthigh", {}, 805, 3255},
    {3, u"血型研究概论", u"blbase", {}, 120, 3135},
    {3, u"四种血型性格分析（含测试）", u"bla", {}, 465, 3135},
    {3, u"血型组合研究（含测试及分析）", u"blmix", {}, 810, 3135},
    {3, u"血型与生活（测试）", u"blliv", {}, 1155, 3135},
    {4, u"气质泛论", u"chbase", {}, 120, 2295},
    {4, u"气质（测试）", u"chtest", {}, 470, 2295},
    {5, u"初识色彩分析", u"cobase", {}, 120, 2450},
    {5, u"色彩与性格（测试）", u"cocha", {}, 460, 2445},
    {5, u"色彩与生活（测试）", u"colive", {}, 810, 2445, {.captionoffsetleft = 6}},
    {5, u"色彩与女性（测试分析）", u"cowomen", {}, 1155, 2445},
    {6, u"Flash播放器", {}, u"/tools/QuindleF", 120, 2295},
    {6, u"QuindleMP3播放器", {}, u"/tools/quindle", 460, 2295},
});
inline constexpr int EntryCount = static_cast<int>(Entries.size());

static_assert(std::ranges::all_of(Entries,
                                  [](const Entry& entry) {
                                      return entry.panel >= 1 && entry.panel <= PanelCount;
                                  }),
              "every entry lies in a panel of the table");
static_assert(std::ranges::all_of(Entries,
                                  [](const Entry& entry) {
                                      return entry.window.isEmpty() != entry.program.isEmpty();
                                  }),
              "every entry opens a window or starts a program");
// A name as the compiler can compare it: QStringView's own comparisons are not
// constant expressions.
constexpr std::u16string_view text(QStringView view)
{
    return {view.utf16(), static_cast<std::size_t>(view.size())};
}

// How many entries open the window of this name.
constexpr auto entriesOpening(QStringView window)
{
    return std::ranges::count_if(
        Entries, [window](const Entry& entry) { return text(entry.window) == text(window); });
}

static_assert(std::ranges::all_of(Entries,
                                  [](const Entry& entry) {
                                      return entry.window.isEmpty() ||
                                             entriesOpening(entry.window) == 1;
                                  }),
              "a window is opened by one entry, which is its own");

// The entry that opens a window, if any.
std::optional<int> entryOpening(const QString& window);
// The entry with this caption, if any.
std::optional<int> entryCaptioned(const QString& caption);

// Every entry stands 120 twips from its panel's left edge and is 345 high.
inline constexpr float EntryLeft = 120;
inline constexpr float EntryHeight = 345;

} // namespace menu
