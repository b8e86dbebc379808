#include "tests/support/programwindowsfixture.h"

#include "app/programwindows.h"

ProgramWindowsTest::ProgramWindowsTest()
{
    SetProgramStarter([this](const ProgramCommand& command) { started.push_back(command); });
}

ProgramWindowsTest::~ProgramWindowsTest()
{
    windows_.reset();
    SetProgramStarter({});
}

WindowRegistry& ProgramWindowsTest::windows()
{
    // Made on first use, so a test can set up its files before any window loads.
    if (!windows_) {
        windows_ = std::make_unique<WindowRegistry>(folder.folder());
        addProgramWindows(*windows_);
    }
    return *windows_;
}
