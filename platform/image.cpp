#include "platform/image.h"

#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QPaintEvent>
#include <QPainter>

#include "platform/pixelsfile.h"
#include "platform/regionpaint.h"
#include "platform/twips.h"

namespace {

// A frame without a delay of its own shows as long as readers commonly show
// one, rather than spinning.
constexpr int UntimedFrameMs = 100;

} // namespace

QList<PictureFrame> ReadPictureResource(const QString& resource)
{
    // Every window's chrome shows the same few pictures; a picture compiled
    // into the program never changes, so each is decoded once and shared.
    static QHash<QString, QList<PictureFrame>> decoded;
    const bool compiledIn = resource.startsWith(QLatin1String(":/"));
    if (compiledIn) {
        if (const auto found = decoded.constFind(resource); found != decoded.cend())
            return *found;
    }
    QList<PictureFrame> frames;
    if (compiledIn && resource.endsWith(QLatin1String(pixelsfile::Suffix))) {
        // Drawn from the program's own bytes, which the build leaves
        // uncompressed: no decoding, no image plug-in, no copy.
        const QResource file(resource);
        const QImage image = pixelsfile::decode(QByteArrayView(file.data(), file.size()));
        if (!image.isNull())
            frames.append({QPixmap::fromImage(image), 0});
    } else {
        QImageReader reader(resource);
        for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
            frames.append({QPixmap::fromImage(image), reader.nextImageDelay()});
            if (!reader.supportsAnimation())
                break;
        }
    }
    if (compiledIn)
        decoded.insert(resource, frames);
    return frames;
}

QPixmap CompiledInPicture(const QString& resource)
{
    const QList<PictureFrame> frames = ReadPictureResource(resource);
    return frames.isEmpty() ? QPixmap() : frames.front().picture;
}

Image::Image(QWidget* parent, const QString& name) : Control(parent, Layer::Windowless)
{
    setObjectName(name);
    nextFrame_.setSingleShot(true);
    connect(&nextFrame_, &QTimer::timeout, this,
            [this] { playFrame((shown_ + 1) % int(frames_.size())); });
}

void Image::setPicture(const QPixmap& picture)
{
    setFrames({{picture, 0}});
}

void Image::setFrames(const QList<PictureFrame>& frames)
{
    frames_ = frames;
    picture_ = frames_.isEmpty() ? QPixmap() : frames_.front().picture;
    if (!stretch_ && !picture_.isNull()) {
        setWidth(twips::fromPixels(picture_.width()));
        setHeight(twips::fromPixels(picture_.height()));
    }
    playFrame(0);
}

void Image::playFrame(int frame)
{
    shown_ = frame;
    nextFrame_.stop();
    if (frames_.size() > 1 && isVisible()) {
        const int delay = frames_[shown_].delayMs;
        nextFrame_.start(delay > 0 ? delay : UntimedFrameMs);
    }
    update();
}

void Image::showEvent(QShowEvent* event)
{
    Control::showEvent(event);
    playFrame(shown_);
}

void Image::hideEvent(QHideEvent* event)
{
    Control::hideEvent(event);
    // Nothing plays off screen.
    nextFrame_.stop();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Image::paintEvent(QPaintEvent* event)
{
    if (frames_.isEmpty() || frames_[shown_].picture.isNull())
        return;
    const QPixmap& shown = frames_[shown_].picture;
    QPainter painter(this);
    // The region leaves out the controls lying above the image.
    paintRectangleByRectangle(painter, event->region(), [&](const QRect&) {
        if (stretch_)
            painter.drawPixmap(rect(), shown);
        else
            painter.drawPixmap(0, 0, shown);
    });
}
