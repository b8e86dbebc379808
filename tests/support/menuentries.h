#pragma once

#include <QString>

class SmartNetXpButton;
class WindowChrome;

// The index of the menu entry with this caption, so a test chooses an entry
// by what the user reads on it. A caption the menu does not have fails the
// test and gives -1, which the menu's handler ignores.
int menuEntry(const QString& caption);
// The window's control of that entry.
SmartNetXpButton* menuItem(const WindowChrome* window, const QString& caption);
