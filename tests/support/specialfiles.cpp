#include "tests/support/specialfiles.h"

#include <cerrno>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

void feed(const std::stop_token& stop, const QByteArray& path, const QByteArray& bytes)
{
    // A reader that closes first would raise SIGPIPE for the whole process;
    // blocked here, the write fails with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    using namespace std::chrono_literals;
    while (!stop.stop_requested()) {
        // Without a reader the open fails at once (ENXIO).
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::this_thread::sleep_for(2ms);
            continue;
        }
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
        ::close(fd);
        // The reader drains the bytes and sees the end before the next round
        // could hand it the same bytes again.
        std::this_thread::sleep_for(50ms);
    }
}

} // namespace

FifoFeeder::FifoFeeder(const QString& path, const QByteArray& bytes) : path_(path)
{
    const QByteArray native = nativePath(path);
    if (::mkfifo(native.constData(), 0644) == 0)
        writer_ = std::jthread(feed, native, bytes);
}

FifoFeeder::~FifoFeeder()
{
    writer_ = {};
    ::unlink(nativePath(path_).constData());
}
