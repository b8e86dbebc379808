#pragma once

#include <QFile>
#include <QString>

// Opens an existing file only when it is a regular file (or a link to one).
// A FIFO, a device or a socket could keep the open or the read waiting for
// ever; such a file counts as one that cannot be opened. Never creates a file.
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);
