/*
 * Sets up each WriteFailure on one path and undoes it on destruction. The constructor removes the
 * file first, then builds the chosen kind. PermissionBitsBind and FullDisk live in Parts so that
 * they last exactly as long as the BlockedWrite. A kind that cannot be built leaves a reason in
 * unavailable_, which holds() prints.
 */
#include "tests/support/writefailures.h"

#include <iostream>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/unusualfiles.h"

struct BlockedWrite::Parts {
    QString file;
    QString folder;
    WriteFailure kind;
    // Permission bits bind for root too while this lives.
    std::optional<PermissionBitsBind> bits;
    std::optional<FullDisk> disk;
};

namespace {

void put(const QString& file, const std::optional<QByteArray>& old)
{
    // No old content means no file is made.
    if (!old)
        return;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(*old);
}

} // namespace

BlockedWrite::BlockedWrite(WriteFailure kind, const QString& file,
                           const std::optional<QByteArray>& old)
    : parts_(std::make_unique<Parts>())
{
    parts_->file = file;
    parts_->folder = QFileInfo(file).absolutePath();
    parts_->kind = kind;
    QFile::remove(file);
    switch (kind) {
    case WriteFailure::ReadOnlyFile:
        // An empty array rather than nothing, so a read-only file is always there.
        put(file, old.value_or(QByteArray()));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        parts_->bits.emplace();
        break;
    case WriteFailure::ReadOnlyFolder:
        // Owner read and search stay, so the folder can still be looked into but takes no new
        // file.
        QFile::setPermissions(parts_->folder, QFile::ReadOwner | QFile::ExeOwner);
        parts_->bits.emplace();
        break;
    case WriteFailure::FullDisk:
        parts_->disk.emplace(parts_->folder);
        if (!parts_->disk->mounted()) {
            unavailable_ = parts_->disk->reason();
            return;
        }
        // Written on the fresh file system before filling, so the old content is present while
        // every further write fails.
        put(file, old);
        if (!parts_->disk->fill())
            unavailable_ = QStringLiteral("the small file system could not be filled");
        break;
    case WriteFailure::FolderInPlace:
        QDir().mkdir(file);
        break;
    case WriteFailure::FifoInPlace:
        ::mkfifo(QFile::encodeName(file).constData(), 0644);
        break;
    }
    if (parts_->bits && !parts_->bits->holds())
        unavailable_ = QStringLiteral("permission bits do not bind here");
}

BlockedWrite::~BlockedWrite()
{
    // Capabilities return and the mount goes away before the folder's mode is reset and the path
    // removed, so the cleanup is not refused.
    parts_->bits.reset();
    parts_->disk.reset();
    QFile::setPermissions(parts_->folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo left(parts_->file);
    if (left.isDir() && !left.isSymLink())
        QDir(parts_->file).removeRecursively();
    else
        QFile::remove(parts_->file);
}

bool BlockedWrite::holds() const
{
    if (!unavailable_.isEmpty())
        std::cout << "skipped: " << unavailable_.toStdString() << std::endl;
    return unavailable_.isEmpty();
}
