/*
 * Finds the executable's folder as raw bytes and, when Qt's name for it does not encode back to
 * those bytes, enters that folder and names it through the working directory.
 */
#include "platform/applicationfolder.h"

#include <algorithm>
#include <climits>

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

namespace {

// The folder's name as the system gives it, or nothing where it cannot be read.
QByteArray executableFolderBytes()
{
    char target[PATH_MAX];
    const ssize_t size = readlink("/proc/self/exe", target, sizeof target);
    // readlink writes no terminator and truncates silently, so a full buffer counts as unreadable.
    if (size <= 0 || size == ssize_t(sizeof target))
        return {};
    const QByteArray executable(target, size);
    return executable.left(std::max<qsizetype>(executable.lastIndexOf('/'), 1));
}

} // namespace

QString enterApplicationFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    const QByteArray bytes = executableFolderBytes();
    if (bytes.isEmpty() || QFile::encodeName(folder) == bytes || chdir(bytes.constData()) != 0)
        return folder;
    return QStringLiteral("/proc/self/cwd");
}
