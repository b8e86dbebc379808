/*
 * Paints each picture of a table and saves it as a JPEG, PNG, GIF or animated GIF, or as a
 * ".pixels" file that holds the picture as a window would draw it after a round trip through its
 * format. asDrawn makes that round trip: it encodes to memory or to a temporary GIF file, decodes,
 * and passes the result through a pixmap. writePictures sends each picture to the resource or
 * program folder, then writes pictures.qrc naming the resource pictures. A failure adds a message
 * and does not stop the run.
 */
#include "assets/workshop/workshop.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include "assets/gifwriter.h"
#include "platform/pixelsfile.h"

namespace {

constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter = 3780; // 96 dpi

QImage readBack(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Naming the format makes the reader decode with it instead of guessing from the bytes.
    return QImageReader(&buffer, format).read();
}

QImage throughWriter(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A quality of -1 leaves the writer's default in place, as for PNG.
    writer.setQuality(quality);
    // A failed write gives a null image, which asDrawn passes on unchanged.
    return writer.write(image) ? readBack(bytes, format) : QImage();
}

QImage throughGif(const QImage& image)
{
    // The GIF writer writes files only.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.gif"));
    // The image is read before the temporary folder is removed at the end of the scope; an invalid
    // folder skips saveGif entirely.
    return folder.isValid() && saveGif(image, path) ? QImage(path, "gif") : QImage();
}

bool savePixels(const QImage& image, Format format, const QString& path)
{
    // An empty encoding fails here, before the file at path is touched.
    const QByteArray bytes = pixelsfile::encode(asDrawn(image, format));
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    // Nothing replaces the file at path until commit succeeds.
    return file.commit();
}

bool savePicture(const Picture& picture, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Animated pictures skip paint and the resolution fix; one whose format is not GIF always
    // fails.
    if (picture.animate)
        return picture.format == Format::Gif && saveAnimatedGif(picture.animate(), path);
    QImage image = picture.paint();
    if (image.isNull())
        return false;
    // JPEG and PNG carry the resolution; fixing it keeps the bytes
    // independent of the screen the workshop happens to see.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    // The suffix wins over the format: "cursor.pixels" with Format::Png stores PNG-decoded pixels,
    // not PNG bytes.
    if (path.endsWith(QLatin1String(pixelsfile::Suffix)))
        return savePixels(image, picture.format, path);
    switch (picture.format) {
    case Format::Jpeg: {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(kJpegQuality);
        return writer.write(image);
    }
    case Format::Png:
        return QImageWriter(path, "png").write(image);
    case Format::Gif:
        return saveGif(image, path);
    }
    return false;
}

} // namespace

QImage asDrawn(const QImage& image, Format format)
{
    QImage decoded;
    switch (format) {
    case Format::Jpeg:
        decoded = throughWriter(image, "jpeg", kJpegQuality);
        break;
    case Format::Gif:
        decoded = throughGif(image);
        break;
    case Format::Png:
        decoded = throughWriter(image, "png");
        break;
    }
    // A window's pixmap holds the picture in the screen's own format.
    return decoded.isNull() ? QImage() : QPixmap::fromImage(decoded).toImage();
}

namespace {

bool writeResourceList(const QStringList& names, const QString& path)
{
    QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                                  "<qresource prefix=\"/pictures\">\n");
    for (const QString& name : names)
        text += QStringLiteral("    <file>%1</file>\n").arg(name.toHtmlEscaped());
    text += QStringLiteral("</qresource>\n</RCC>\n");

    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

QStringList writePictures(std::span<const Picture> pictures, const QString& resourceFolder,
                          const QString& programFolder)
{
    QStringList errors;
    QStringList resourceNames;
    for (const Picture& picture : pictures) {
        const QString name = QString::fromUtf8(picture.path);
        const bool resource = picture.destination == Destination::Resource;
        const QString path = QDir(resource ? resourceFolder : programFolder).filePath(name);
        if (!savePicture(picture, path))
            errors << QStringLiteral("cannot write %1").arg(path);
        // A resource name is listed even when its picture failed to save.
        if (resource)
            resourceNames << name;
    }
    // The list is written even when it is empty or some pictures failed.
    const QString listPath = QDir(resourceFolder).filePath(QStringLiteral("pictures.qrc"));
    if (!writeResourceList(resourceNames, listPath))
        errors << QStringLiteral("cannot write %1").arg(listPath);
    return errors;
}
