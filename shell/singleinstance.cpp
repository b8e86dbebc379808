#include "shell/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int kWaitMs = 2000;
const QByteArray ShowRequest = "show\n";

// Local socket names live in one folder for the whole machine: the name
// carries the program folder's canonical path, hashed to a fixed length.
QString serverNameOf(const ProgramFolder& folder)
{
    const QString canonical = QDir(folder.text()).canonicalPath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? folder.text() : canonical),
                                 QCryptographicHash::Sha256);
    return QStringLiteral("kerrowin-") + QString::fromLatin1(hash.toHex().left(24));
}

} // namespace

SingleInstance::SingleInstance(const ProgramFolder& folder)
    : lock_(folder.path(QStringLiteral("/kerrowin.lock"))), serverName_(serverNameOf(folder))
{
    // A running program holds its lock for hours; only a dead owner makes it
    // stale, never its age.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock(0)) {
        owns_ = lock_.error() != QLockFile::LockFailedError;
        return;
    }
    owns_ = true;
    // A socket left by an owner that died would refuse the name.
    QLocalServer::removeServer(serverName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(serverName_))
        connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

bool SingleInstance::askOwnerToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(ShowRequest);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(ShowRequest))
                emit ShowRequested();
        });
    }
}
