#include "platform/sessionbus.h"

#include <optional>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/environmentvariable.h"

// The bus is forgone only where the bus library would find none: with an
// address, a bus of the session or a launcher, the environment is left as it
// was.
TEST(ForgoTheSessionBus, OnlyWhereNoBusCanBeFound)
{
    // The launcher in the folder the bus library was built for is found
    // whatever the search path; the test runs once more with it hidden
    // (withoutlauncher.sh), as on a machine without one.
    const bool builtInLauncher = QFileInfo(QStringLiteral("/usr/bin/dbus-launch")).isExecutable();
    // Where nothing else leads to a bus: the address before, or none.
    const auto forgone =
        [builtInLauncher](const std::optional<QByteArray>& before) -> std::optional<QByteArray> {
        return builtInLauncher ? before : QByteArray("disabled:");
    };
    const QTemporaryDir session;
    const QTemporaryDir launchers;
    const QTemporaryDir nothing;
    ASSERT_TRUE(session.isValid() && launchers.isValid() && nothing.isValid());
    QFile bus(session.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    QFile launcher(launchers.filePath(QStringLiteral("dbus-launch")));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    ASSERT_TRUE(launcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    const QByteArray sessionDir = QFile::encodeName(session.path());
    const QByteArray launcherDir = QFile::encodeName(launchers.path());
    const QByteArray emptyDir = QFile::encodeName(nothing.path());
    const struct {
        const char* where;
        std::optional<QByteArray> address;
        std::optional<QByteArray> runtime;
        QByteArray path;
        std::optional<QByteArray> after;
    } cases[] = {
        {"an address given", "unix:path=/run/bus", std::nullopt, emptyDir, "unix:path=/run/bus"},
        {"the session's bus", std::nullopt, sessionDir, emptyDir, std::nullopt},
        {"a launcher on the path", std::nullopt, emptyDir, emptyDir + ":" + launcherDir,
         std::nullopt},
        {"nothing", std::nullopt, emptyDir, emptyDir, forgone(std::nullopt)},
        {"an empty address, nothing else", "", std::nullopt, emptyDir, forgone("")},
    };
    for (const auto& c : cases) {
        const EnvironmentVariable given("DBUS_SESSION_BUS_ADDRESS", c.address);
        const EnvironmentVariable runtime("XDG_RUNTIME_DIR", c.runtime);
        const EnvironmentVariable path("PATH", c.path);
        ForgoTheSessionBusWhereNoneCanBeFound();
        EXPECT_EQ(EnvironmentVariable::valueOf("DBUS_SESSION_BUS_ADDRESS"), c.after) << c.where;
    }
}

// A start where no thread can be had (the user at the limit of processes)
// goes on without the early connection.
TEST(SessionBusAhead, AStartThatCannotHaveAThreadGoesOnWithoutOne)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root is never held to the limit; another user is.
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && setresuid(Nobody, Nobody, Nobody) != 0)
            _exit(2);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(2);
        try {
            const SessionBusAhead bus;
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
