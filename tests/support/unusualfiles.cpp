/*
 * Sets up file conditions that a plain folder cannot give: a FIFO fed by a background thread, a
 * scope in which root's permission overrides are off, and a tiny tmpfs that can be filled.
 * FifoFeeder's thread loops until its jthread is asked to stop. PermissionBitsBind reads and
 * rewrites the thread's capabilities through raw capget and capset calls. FullDisk mounts on
 * construction and detaches on destruction.
 */
#include "tests/support/unusualfiles.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/capability.h>
#include <pthread.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
            // The short sleep keeps the wait for a reader from spinning, while still answering
            // within a few milliseconds.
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

// These let root ignore mode bits on files and folders and skip owner checks; all of them are
// below 32, so they sit in data[0].
constexpr unsigned kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The calling thread's capabilities (pid 0 is the thread itself).
bool capabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    // Version 3 takes _LINUX_CAPABILITY_U32S_3 data words, the first holding capabilities 0 to 31.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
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
    // Assigning an empty jthread asks the writer to stop and joins it, at most one sleep later,
    // before the FIFO is unlinked.
    writer_ = {};
    ::unlink(nativePath(path_).constData());
}

PermissionBitsBind::PermissionBitsBind()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (!capabilities(data))
        return;
    // With no override in effect the bits already bind, and there is nothing to give back.
    if ((data[0].effective & kOverrides) == 0) {
        holds_ = true;
        return;
    }
    data[0].effective &= ~kOverrides;
    // A failed capset leaves both flags false, which BlockedWrite reports as unavailable.
    dropped_ = holds_ = setCapabilities(data);
}

PermissionBitsBind::~PermissionBitsBind()
{
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (dropped_ && capabilities(data)) {
        // Only overrides still in the permitted set can be made effective again.
        data[0].effective |= data[0].permitted & kOverrides;
        setCapabilities(data);
    }
}

FullDisk::FullDisk(const QString& folder) : folder_(folder)
{
    if (::mount("tmpfs", nativePath(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=64k,mode=0755") == 0) {
        mounted_ = true;
    } else {
        reason_ = QStringLiteral("no small file system can be mounted here (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

FullDisk::~FullDisk()
{
    if (mounted_)
        ::umount2(nativePath(folder_).constData(), MNT_DETACH);
}

bool FullDisk::fill() const
{
    const int fd = ::open(nativePath(folder_ + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    // errno is read before close, which could change it; only ENOSPC counts as full.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}
