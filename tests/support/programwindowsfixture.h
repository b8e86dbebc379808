#pragma once

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/programstart.h"
#include "shell/windowregistry.h"
#include "tests/support/testprogramfolder.h"

// Every window of the program on a fresh program folder, with program starts
// recorded instead of made.
class ProgramWindowsTest : public ::testing::Test {
protected:
    ProgramWindowsTest();
    ~ProgramWindowsTest() override;

    WindowRegistry& windows();
    template <class T> T* window(const QString& name) { return windows().window<T>(name); }
    // The window, shown the first time it is asked for, as the menu shows it;
    // later ways out may hide it again.
    template <class T> T* shownWindow(const QString& name)
    {
        T* w = window<T>(name);
        if (shown_.insert(name).second)
            w->Show();
        return w;
    }

    TestProgramFolder folder;
    std::vector<ProgramCommand> started;

private:
    std::unique_ptr<WindowRegistry> windows_;
    std::set<QString> shown_;
};
