#include "platform/picturefile.h"

#include <QImage>
#include <QImageReader>

QPixmap ReadPictureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
