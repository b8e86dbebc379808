#pragma once

#include <functional>

class QWidget;

// A modal window waits in a nested event loop, so a test that shows one must
// arrange beforehand what to do once it is up. The action runs on the first
// modal window to appear (hiding it, by default, which ends the modal wait);
// failing when none appears within the time keeps a test from hanging.
void whenModalShown(const std::function<void(QWidget*)>& action = {}, int timeoutMs = 5000);
