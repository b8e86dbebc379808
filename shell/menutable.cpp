/*
 * Checks at compile time that the menu entries and the companion programs the build makes match
 * one to one, and looks entries up at run time by the window they open or by their caption. Both
 * lookups scan the entry table from index 0 and give the index of the first match, or nothing when
 * no entry matches.
 */
#include "shell/menutable.h"

#include <functional>
#include <string_view>

namespace menu {

namespace {

// The companions the build makes, by their paths in the program folder.
constexpr std::string_view Companions[] = {KERROWIN_FLASH_PLAYER, KERROWIN_MUSIC_PLAYER};

// Program paths are ASCII, so a wide and a narrow one compare unit by unit.
constexpr bool samePath(QStringView program, std::string_view companion)
{
    // std::ranges::equal also compares lengths, so a path that is only a prefix of the other
    // differs; each narrow unit is widened as unsigned char, so a byte above 127 compares as 128
    // to 255 and not as a negative number.
    return std::ranges::equal(text(program), companion, [](char16_t wide, char narrow) {
        return wide == static_cast<unsigned char>(narrow);
    });
}

// A companion that no entry starts, or that two entries start, fails the build.
static_assert(std::ranges::all_of(Companions,
                                  [](std::string_view companion) {
                                      return std::ranges::count_if(
                                                 Entries, [&](const Entry& entry) {
                                                     return samePath(entry.program, companion);
                                                 }) == 1;
                                  }),
              "every companion the build makes is started by one entry");
// Entries with an empty program are the window entries and pass at once; any other must name a
// companion the build makes.
static_assert(std::ranges::all_of(Entries,
                                  [](const Entry& entry) {
                                      return entry.program.isEmpty() ||
                                             std::ranges::any_of(
                                                 Companions, [&](std::string_view companion) {
                                                     return samePath(entry.program, companion);
                                                 });
                                  }),
              "an entry starts only a companion the build makes");

// The index fits an int because EntryCount is taken from the table's size.
std::optional<int> firstEntry(const std::function<bool(const Entry&)>& matches)
{
    for (int i = 0; i < EntryCount; ++i) {
        if (matches(Entries[static_cast<std::size_t>(i)]))
            return i;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> entryOpening(const QString& window)
{
    // The empty check matters: companion entries have an empty window, so without it an empty name
    // would match index 16, the first companion entry.
    return firstEntry(
        [&window](const Entry& entry) { return !window.isEmpty() && entry.window == window; });
}

std::optional<int> entryCaptioned(const QString& caption)
{
    // Captions are not checked for uniqueness, so if two entries shared one, the earlier in the
    // table would win.
    return firstEntry([&caption](const Entry& entry) { return entry.caption == caption; });
}

} // namespace menu
