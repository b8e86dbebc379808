#pragma once

#include <QPixmap>
#include <QString>

// Reads a picture file whose format follows from its content, not its name: the
// program keeps ordinary JPEGs under .rar names. Only a regular file is read.
// A file over 16 MB counts as one that cannot be read. A null pixmap means
// failure.
QPixmap ReadPictureFile(const QString& path);

// Makes the picture of the file the target's picture. On failure the target
// keeps the picture it had.
template <class Target> bool LoadPictureFile(const QString& path, Target& target)
{
    const QPixmap picture = ReadPictureFile(path);
    if (picture.isNull())
        return false;
    target.setPicture(picture);
    return true;
}
