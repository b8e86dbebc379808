#include "shell/singleinstance.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/testprogramfolder.h"

namespace {

constexpr uid_t Nobody = 65534;

// Whether the step held, run in a child process that ends without a word or
// a destructor, as a killed program does.
bool holdsInAChild(const std::function<bool()>& step)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(step() ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

TEST(SingleInstance, ASecondStartOnTheFolderAsksTheFirstToShowItself)
{
    TestProgramFolder tf;
    const SingleInstance first(tf.folder());
    ASSERT_TRUE(first.owns());
    QSignalSpy asked(&first, &SingleInstance::ShowRequested);
    // No other user may open the lock file, and so none can hold it.
    struct stat lock {};
    ASSERT_EQ(stat(QFile::encodeName(tf.path(QStringLiteral("/kerrowin.lock"))).constData(), &lock),
              0);
    EXPECT_EQ(lock.st_mode & 0777, 0600U);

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
    EXPECT_FALSE(holdsInAChild(
        [&second] { return setresuid(Nobody, Nobody, Nobody) == 0 && second.askOwnerToShow(); }));
    EXPECT_FALSE(asked.wait(300));
}

// The socket's name and a lock file left readable are open to every user of
// the machine. A start that finds either held by a process of another user
// (here the test's own, root) says so, rather than take it for a running
// program of its own, and leaves no lock file of its own behind.
TEST(SingleInstance, AFolderHeldByAnotherUserIsToldFromARunningProgram)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const auto startOfAnotherUser = [](const TestProgramFolder& tf) {
        // The other user may make files in the folder.
        EXPECT_EQ(chmod(QFile::encodeName(tf.path({})).constData(), 0777), 0);
        return holdsInAChild([&tf] {
            return setresuid(Nobody, Nobody, Nobody) == 0 &&
                   SingleInstance(tf.folder()).state() == SingleInstance::State::OtherUser;
        });
    };
    {
        SCOPED_TRACE("the socket's name");
        TestProgramFolder tf;
        // The holder takes only the name, as one whose lock file cannot be had.
        tf.makeFolder(QStringLiteral("/kerrowin.lock"));
        const SingleInstance holder(tf.folder());
        ASSERT_TRUE(QDir().rmdir(tf.path(QStringLiteral("/kerrowin.lock"))));
        EXPECT_TRUE(startOfAnotherUser(tf));
        EXPECT_FALSE(tf.exists(QStringLiteral("/kerrowin.lock")));
    }
    {
        SCOPED_TRACE("a shared lock on a lock file left readable");
        TestProgramFolder tf;
        const QByteArray lock = QFile::encodeName(tf.path(QStringLiteral("/kerrowin.lock")));
        const int held = open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(flock(held, LOCK_SH), 0);
        EXPECT_TRUE(startOfAnotherUser(tf));
        close(held);
    }
}

// A program that dies leaves its lock file behind, but not its lock.
TEST(SingleInstance, TheLockOfAProgramThatDiedIsTakenOver)
{
    TestProgramFolder tf;
    ASSERT_TRUE(holdsInAChild([&tf] {
        static const SingleInstance dying(tf.folder());
        return dying.owns();
    }));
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

// Where the lock file cannot be opened (here, a folder in its place), the
// socket alone finds the running program, and a later start does not take
// itself for the first.
TEST(SingleInstance, ALockFileThatCannotBeOpenedLeavesTheSocketToTell)
{
    TestProgramFolder tf;
    tf.makeFolder("/kerrowin.lock");
    const SingleInstance first(tf.folder());
    EXPECT_EQ(first.state(), SingleInstance::State::Owner);
    QSignalSpy asked(&first, &SingleInstance::ShowRequested);

    const SingleInstance second(tf.folder());
    EXPECT_EQ(second.state(), SingleInstance::State::Running);
    EXPECT_TRUE(second.askOwnerToShow());
    EXPECT_TRUE(asked.wait(5000));
}

// With neither the lock nor the socket to be had, the start cannot tell
// whether another one runs, and says so rather than take the folder.
TEST(SingleInstance, AStartThatCanTellNothingDoesNotTakeTheFolder)
{
    TestProgramFolder tf;
    // The checking build trusts an object's type only once it has asked, with
    // a pipe, whether the type's memory can be read; with no descriptor left it
    // could not, so it meets the type here first.
    TestProgramFolder other;
    {
        const SingleInstance earlier(other.folder());
    }
    EXPECT_TRUE(holdsInAChild([&tf] {
        // No file or socket can be opened any more.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        return SingleInstance(tf.folder()).state() == SingleInstance::State::Unknown;
    }));
    EXPECT_FALSE(tf.exists("/kerrowin.lock"));
}
