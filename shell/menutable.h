#pragma once

#include <array>
#include <optional>

#include <QString>

// The navigation menu, the same in every window: 18 entries in the six drop
// panels of the menu bar.
namespace menu {

inline constexpr int EntryCount = 18;
inline constexpr int PanelCount = 6;

struct Entry {
    int panel; // 1 to 6: Frame1 to Frame6, under ROButton1 to ROButton6
    QString caption;
    QString window;  // the topic window the entry opens, empty for a companion
    QString program; // the companion program it starts, relative to the program folder
    float top;       // twips within its panel
    float width;     // twips
};

// A drop panel and the menu-bar button that opens it, by their design names.
struct Panel {
    QString button;
    QString buttonCaption;
    QString frame;
    float width;
    float height;
};

const std::array<Entry, EntryCount>& entries();
const std::array<Panel, PanelCount>& panels();

// The entry that opens a window, if any.
std::optional<int> entryOpening(const QString& window);
// The entry with this caption, if any.
std::optional<int> entryCaptioned(const QString& caption);

// Every entry stands 120 twips from its panel's left edge and is 345 high.
inline constexpr float EntryLeft = 120;
inline constexpr float EntryHeight = 345;

} // namespace menu
