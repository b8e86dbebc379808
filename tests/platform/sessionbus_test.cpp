#include "platform/sessionbus.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
