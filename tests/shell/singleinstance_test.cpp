#include "shell/singleinstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// The socket's name is open to every user of the machine: a start of another
// user neither reaches the running program nor is taken for it.
TEST(SingleInstance, AStartOfAnotherUserIsNotAnswered)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    TestProgramFolder tf;
    const SingleInstance first(tf.folder());
    QSignalSpy asked(&first, &SingleInstance::ShowRequested);
    const SingleInstance second(tf.folder());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        const bool reached = setresuid(Nobody, Nobody, Nobody) == 0 && second.askOwnerToShow();
        _exit(reached ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(asked.wait(300));
}

// A program that dies leaves its lock file behind, but not its lock.
TEST(SingleInstance, TheLockOfAProgramThatDiedIsTakenOver)
{
    TestProgramFolder tf;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SingleInstance dying(tf.folder());
        // Ends without a word or a destructor, as a killed program does.
        _exit(dying.owns() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(tf.exists("/kerrowin.lock"));

    {
        const SingleInstance next(tf.folder());
        EXPECT_TRUE(next.owns());
        EXPECT_FALSE(SingleInstance(tf.folder()).owns());
    }
    // A normal end takes the file away.
    EXPECT_FALSE(tf.exists("/kerrowin.lock"));
}

TEST(SingleInstance, AFolderThatTakesNoLockIsNotRefused)
{
    // Nothing there can hold another instance's state.
    const SingleInstance instance(ProgramFolder(QStringLiteral("/nonexistent/kerrowin")));
    EXPECT_TRUE(instance.owns());
}
