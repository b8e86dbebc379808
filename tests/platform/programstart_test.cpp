#include "platform/programstart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pthread.h>

#include <gtest/gtest.h>

TEST(StartProgram, RunsAPathWithBlanksWithoutAShell)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Program Folder $HOME;";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString marker = folder + "/started";
    const QString script = folder + "/tool with blanks";
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/started\"\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);

    StartProgram({script, {"a b", "$HOME"}});
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(marker) && clock.elapsed() < 5000)
        QTest::qWait(20);
    QTest::qWait(50);
    QFile result(marker);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), QByteArray("a b|$HOME|"));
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
