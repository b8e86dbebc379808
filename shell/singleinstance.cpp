#include "shell/singleinstance.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QSocketNotifier>

namespace {

constexpr int kWaitMs = 2000;
const QByteArray ShowRequest = "show\n";

// The socket lives in the abstract namespace, which holds no file to clean
// up and frees the name when its owner dies. Its name carries the program
// folder's canonical path, as the bytes the system names it by, hashed to a
// fixed length.
QByteArray addressOf(const ProgramFolder& folder)
{
    const QByteArray path = QFile::encodeName(folder.text());
    char canonical[PATH_MAX];
    const QByteArray named = realpath(path.constData(), canonical) ? QByteArray(canonical) : path;
    const QByteArray hash = QCryptographicHash::hash(named, QCryptographicHash::Sha256);
    return QByteArray(1, '\0') + "kerrowin-" + hash.toHex().left(24);
}

socklen_t fill(sockaddr_un& address, const QByteArray& name)
{
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(name.size()));
}

// The abstract namespace is open to every user of the machine: only a
// process of our own user is asked, or answered, and one of another user is
// told apart from ours.
std::optional<uid_t> peerUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return std::nullopt;
    return peer.uid;
}

bool waitFor(int socket, short events, const QDeadlineTimer& deadline)
{
    pollfd entry{socket, events, 0};
    int ready = 0;
    do {
        ready = poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & events) != 0;
}

// A connection to the process holding the name, or -1 where none answers.
int connectTo(const QByteArray& name, const QDeadlineTimer& deadline)
{
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    sockaddr_un address{};
    const socklen_t size = fill(address, name);
    bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    if (!connected && (errno == EINPROGRESS || errno == EAGAIN)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = waitFor(s, POLLOUT, deadline) &&
                    getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (connected)
        return s;
    close(s);
    return -1;
}

// The user of a process holding a lock on the file, as the kernel's list of
// locks names the process; nothing where that process is gone or out of
// sight. Any process that may read the file can take the lock, so whose
// file it is says nothing.
std::optional<uid_t> lockHolder(const struct stat& file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray locked =
        QString::asprintf("%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                          static_cast<unsigned long long>(file.st_ino))
            .toLatin1();
    for (const QByteArray& line : locks.readAll().split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:1234 0 EOF"; a process still
        // waiting for the lock comes with "->" before FLOCK, and holds nothing.
        const QList<QByteArray> fields = line.simplified().split(' ');
        struct stat process {};
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5] == locked &&
            stat(("/proc/" + fields[4]).constData(), &process) == 0)
            return process.st_uid;
    }
    return std::nullopt;
}

// Where the lock is: here, with the open file in `held`; with another
// process, on the file `seen`; or nowhere this process can tell, for a folder
// that keeps no lock file or whose lock file it may not open.
enum class Locked { Here, Elsewhere, NotHere };
Locked lockFile(const QByteArray& path, int& held, struct stat& seen)
{
    // An owner that ends removes the file it locked; a start that opened it
    // just before then locks a file no longer in the folder, and tries again.
    // A folder whose file keeps changing under it holds no lock either.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // A file only its owner may open is one no other user can hold.
        int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // A lock file another user left behind may still be read, and a
        // file open for reading takes the lock as well.
        if (file < 0 && errno == EACCES)
            file = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0)
            return Locked::NotHere;
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            if (busy)
                fstat(file, &seen);
            close(file);
            return busy ? Locked::Elsewhere : Locked::NotHere;
        }
        struct stat opened {};
        struct stat named {};
        if (fstat(file, &opened) == 0 && stat(path.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            held = file;
            return Locked::Here;
        }
        close(file);
    }
    return Locked::NotHere;
}

} // namespace

// A start that has asked, until its request is read. The notifier goes
// later, for it may be the one calling.
struct SingleInstance::Caller {
    int socket;
    QSocketNotifier* notifier;
    QByteArray received;

    Caller(int s, QObject* parent)
        : socket(s), notifier(new QSocketNotifier(s, QSocketNotifier::Read, parent))
    {
    }
    ~Caller()
    {
        notifier->setEnabled(false);
        notifier->deleteLater();
        close(socket);
    }
};

SingleInstance::SingleInstance(const ProgramFolder& folder)
    : lockPath_(QFile::encodeName(folder.path(QStringLiteral("/kerrowin.lock")))),
      address_(addressOf(folder))
{
    struct stat lockedFile {};
    const Locked locked = lockFile(lockPath_, lock_, lockedFile);
    if (locked != Locked::Elsewhere) {
        // The socket's name is held by one process at a time: without the
        // lock it is the only guard, and with it, a start that has only the
        // socket may have taken it first.
        const int bound = listen();
        if (bound == 0 || (bound != EADDRINUSE && locked == Locked::Here)) {
            state_ = State::Owner;
            return;
        }
        if (bound != EADDRINUSE) {
            state_ = State::Unknown;
            return;
        }
    }
    state_ = holder(locked == Locked::Elsewhere ? &lockedFile : nullptr);
    // A start that does not run leaves no lock file behind.
    releaseLock();
}

SingleInstance::State SingleInstance::holder(const struct stat* lockedFile) const
{
    // A running program answers on the socket; where none does, the lock's
    // holder may still be named.
    std::optional<uid_t> user;
    const int s = connectTo(address_, QDeadlineTimer(kWaitMs));
    if (s >= 0) {
        user = peerUser(s);
        close(s);
    }
    if (!user && lockedFile)
        user = lockHolder(*lockedFile);
    if (!user)
        return State::Unknown;
    return *user == geteuid() ? State::Running : State::OtherUser;
}

void SingleInstance::releaseLock()
{
    if (lock_ < 0)
        return;
    // Removed while still locked, so no start takes it meanwhile.
    unlink(lockPath_.constData());
    close(lock_);
    lock_ = -1;
}

int SingleInstance::listen()
{
    listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening_ < 0)
        return errno;
    sockaddr_un address{};
    const socklen_t size = fill(address, address_);
    if (bind(listening_, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        ::listen(listening_, 8) != 0) {
        const int error = errno;
        close(listening_);
        listening_ = -1;
        return error;
    }
    waiting_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(waiting_, &QSocketNotifier::activated, this, &SingleInstance::answer);
    return 0;
}

SingleInstance::~SingleInstance()
{
    callers_.clear();
    // The notifier goes before the descriptor it watches.
    delete waiting_;
    if (listening_ >= 0)
        close(listening_);
    releaseLock();
}

bool SingleInstance::askOwnerToShow() const
{
    const QDeadlineTimer deadline(kWaitMs);
    const int s = connectTo(address_, deadline);
    if (s < 0)
        return false;
    qsizetype sent = 0;
    if (peerUser(s) == geteuid()) {
        while (sent < ShowRequest.size() && waitFor(s, POLLOUT, deadline)) {
            const ssize_t written = send(s, ShowRequest.constData() + sent,
                                         std::size_t(ShowRequest.size() - sent), MSG_NOSIGNAL);
            if (written < 0 && errno != EINTR && errno != EAGAIN)
                break;
            sent += std::max<ssize_t>(written, 0);
        }
    }
    close(s);
    return sent == ShowRequest.size();
}

void SingleInstance::answer()
{
    for (;;) {
        const int s = accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (s < 0)
            return;
        if (peerUser(s) != geteuid()) {
            close(s);
            continue;
        }
        auto caller = std::make_unique<Caller>(s, this);
        Caller* raw = caller.get();
        connect(raw->notifier, &QSocketNotifier::activated, this, [this, raw] { read(raw); });
        callers_.push_back(std::move(caller));
    }
}

void SingleInstance::read(Caller* caller)
{
    char buffer[64];
    ssize_t got = 0;
    while (caller->received.size() < ShowRequest.size() &&
           (got = recv(caller->socket, buffer, sizeof buffer, 0)) > 0)
        caller->received.append(buffer, got);
    const bool asked = caller->received.startsWith(ShowRequest);
    if (!asked && got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // One request per caller: answered, or the caller went without one.
    const auto held = std::find_if(callers_.begin(), callers_.end(),
                                   [caller](const auto& each) { return each.get() == caller; });
    if (held != callers_.end())
        callers_.erase(held);
    if (asked)
        emit ShowRequested();
}
