#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    int access = O_RDONLY;
    if (mode & QIODevice::WriteOnly)
        access = (mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY;
    // Without O_NONBLOCK the open of a FIFO waits for its other end; with it
    // the open returns at once and the type check below turns the FIFO away.
    const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
