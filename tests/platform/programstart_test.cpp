#include "platform/programstart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pthread.h>

#include <gtest/gtest.h>

namespace {

// A folder whose name a shell would misread, holding a tool that writes its
// arguments to "started" beside it once "go" is there (or after 5 seconds).
class ToolFolder {
public:
    ToolFolder() : folder_(dir_.path() + "/Program Folder $HOME;")
    {
        EXPECT_TRUE(QDir().mkpath(folder_));
        QFile file(tool());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n"
                   "cd \"$(dirname \"$0\")\"\n"
                   "i=0\n"
                   "while [ ! -e go ] && [ $i -lt 250 ]; do sleep 0.02; i=$((i+1)); done\n"
                   "printf '%s|' \"$@\" > started.part && mv started.part started\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QString tool() const { return folder_ + "/tool with blanks"; }
    bool started() const { return QFileInfo::exists(folder_ + "/started"); }

    void letGo() const
    {
        QFile go(folder_ + "/go");
        EXPECT_TRUE(go.open(QIODevice::WriteOnly));
    }

    // What the tool was given, once it has run.
    QByteArray arguments() const
    {
        QElapsedTimer clock;
        clock.start();
        while (!started() && clock.elapsed() < 10000)
            QTest::qWait(20);
        QFile result(folder_ + "/started");
        return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray("(not started)");
    }

private:
    QTemporaryDir dir_;
    QString folder_;
};

TEST(StartProgram, RunsAPathWithBlanksWithoutAShell)
{
    const ToolFolder folder;
    folder.letGo();
    StartProgram({folder.tool(), {"a b", "$HOME"}});
    EXPECT_EQ(folder.arguments(), QByteArray("a b|$HOME|"));
}

// The start hands the program over and returns: the tool is still waiting for
// "go" when StartProgram is back, which it could not be had the start waited.
TEST(StartProgram, ReturnsWhileTheProgramStillRuns)
{
    const ToolFolder folder;
    StartProgram({folder.tool(), {"x"}});
    EXPECT_FALSE(folder.started());
    folder.letGo();
    EXPECT_EQ(folder.arguments(), QByteArray("x|"));
}

// A program that is not there starts nothing and stops nothing: the caller
// goes on, and the next start works.
TEST(StartProgram, AMissingProgramIsPassedOver)
{
    const ToolFolder folder;
    StartProgram({"/nonexistent/tools/QuindleF", {}});
    StartProgram({"Regsvr32.exe", {"/x/source/XPVScroll.ocx", "/s"}});
    folder.letGo();
    StartProgram({folder.tool(), {"after"}});
    EXPECT_EQ(folder.arguments(), QByteArray("after|"));
}

namespace {

// Processes this test program has made since it began.
int forks = 0;

} // namespace

TEST(StartProgram, OnlyAProgramThatIsThereGetsAProcess)
{
    static const bool counting = pthread_atfork(
                                     nullptr, [] { ++forks; }, nullptr) == 0;
    ASSERT_TRUE(counting);
    QTemporaryDir dir;
    QFile plain(dir.path() + "/not a program");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        ProgramCommand command;
        bool started;
    };
    const Case cases[] = {
        {{"/nonexistent/tools/QuindleF", {}}, false},
        {{"Regsvr32.exe", {"/x/source/XPVScroll.ocx", "/s"}}, false},
        {{dir.path(), {}}, false},       // a folder
        {{plain.fileName(), {}}, false}, // a file that may not run
        {{"true", {}}, true},            // found on the search path
        {{"/bin/sh", {"-c", "exit 0"}}, true},
    };
    for (const Case& c : cases) {
        const int before = forks;
        StartProgram(c.command);
        EXPECT_EQ(forks > before, c.started) << c.command.commandLine().toStdString();
    }
}

TEST(StartProgram, TestsCanWatchInsteadOfStarting)
{
    std::vector<ProgramCommand> started;
    SetProgramStarter([&](const ProgramCommand& c) { started.push_back(c); });
    StartProgram({"/opt/Ker rowin/tools/quindle", {}});
    SetProgramStarter({});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].commandLine(), QStringLiteral("/opt/Ker rowin/tools/quindle"));
    EXPECT_EQ((ProgramCommand{"Regsvr32.exe", {"/p/source/XPVScroll.ocx", "/s"}}).commandLine(),
              QStringLiteral("Regsvr32.exe /p/source/XPVScroll.ocx /s"));
}

} // namespace
