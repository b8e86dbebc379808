#include "assets/workshop/workshop.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include "assets/gifwriter.h"

namespace {

constexpr int kJpegQuality = 90;
constexpr int kDotsPerMeter = 3780; // 96 dpi

bool savePicture(const Picture& picture, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (picture.animate)
        return picture.format == Format::Gif && saveAnimatedGif(picture.animate(), path);
    QImage image = picture.paint();
    if (image.isNull())
        return false;
    // JPEG and PNG carry the resolution; fixing it keeps the bytes
    // independent of the screen the workshop happens to see.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    switch (picture.format) {
    case Format::Jpeg: {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(kJpegQuality);
        return writer.write(image);
    }
    case Format::Png: {
        QImageWriter writer(path, "png");
        return writer.write(image);
    }
    case Format::Gif:
        return saveGif(image, path);
    }
    return false;
}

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
        if (resource)
            resourceNames << name;
    }
    const QString listPath = QDir(resourceFolder).filePath(QStringLiteral("pictures.qrc"));
    if (!writeResourceList(resourceNames, listPath))
        errors << QStringLiteral("cannot write %1").arg(listPath);
    return errors;
}
