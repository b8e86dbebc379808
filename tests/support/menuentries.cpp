/*
 * Finds a menu entry by its caption, failing the test where no entry matches, and picks the
 * window's button at that index.
 */
#include "tests/support/menuentries.h"

#include <gtest/gtest.h>

#include "shell/menutable.h"
#include "shell/windowchrome.h"

int menuEntry(const QString& caption)
{
    const std::optional<int> entry = menu::entryCaptioned(caption);
    EXPECT_TRUE(entry) << "no menu entry " << caption.toStdString();
    return entry.value_or(-1);
}

SmartNetXpButton* menuItem(const WindowChrome* window, const QString& caption)
{
    const int entry = menuEntry(caption);
    // A caption that is not found gives nullptr here rather than indexing the array with -1.
    return entry < 0 ? nullptr : window->SmartNetXpButton1[static_cast<std::size_t>(entry)];
}
