#include "shell/menutable.h"

#include <functional>

namespace menu {

namespace {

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
    return firstEntry(
        [&window](const Entry& entry) { return !window.isEmpty() && entry.window == window; });
}

std::optional<int> entryCaptioned(const QString& caption)
{
    return firstEntry([&caption](const Entry& entry) { return entry.caption == caption; });
}

} // namespace menu
