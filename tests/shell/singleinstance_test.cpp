#include "shell/singleinstance.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>

#include <gtest/gtest.h>

#include "tests/support/testprogramfolder.h"

TEST(SingleInstance, ASecondStartOnTheFolderAsksTheFirstToShowItself)
{
    TestProgramFolder tf;
    const SingleInstance first(tf.folder());
    ASSERT_TRUE(first.owns());
    QSignalSpy asked(&first, &SingleInstance::ShowRequested);

    const SingleInstance second(tf.folder());
    EXPECT_FALSE(second.owns());
    EXPECT_TRUE(second.askOwnerToShow());
    EXPECT_TRUE(asked.wait(5000));

    // Another folder is another program.
    TestProgramFolder other;
    EXPECT_TRUE(SingleInstance(other.folder()).owns());
}

TEST(SingleInstance, TheLockOfAProgramThatDiedIsTakenOver)
{
    TestProgramFolder tf;
    // The number of a process that has ended, in the lock's own form.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    tf.write("/kerrowin.lock",
             QByteArray::number(pid) + "\nKerrowin\n" + QSysInfo::machineHostName().toUtf8() +
                 "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");

    const SingleInstance next(tf.folder());
    EXPECT_TRUE(next.owns());
    EXPECT_FALSE(SingleInstance(tf.folder()).owns());
}

TEST(SingleInstance, AFolderThatTakesNoLockIsNotRefused)
{
    // Nothing there can hold another instance's state.
    const SingleInstance instance(ProgramFolder(QStringLiteral("/nonexistent/kerrowin")));
    EXPECT_TRUE(instance.owns());
}
