#include "platform/picturefile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/regularfile.h"

QPixmap ReadPictureFile(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
