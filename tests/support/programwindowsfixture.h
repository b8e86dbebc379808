#pragma once

#include <memory>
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

    TestProgramFolder folder;
    std::vector<ProgramCommand> started;

private:
    std::unique_ptr<WindowRegistry> windows_;
};
