#include "assets/gifwriter.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSaveFile>
#include <QString>

namespace {

constexpr size_t kMaxColours = 256;
constexpr int kCubeLevels = 6;

// One colour table for every frame of a GIF, and where its transparent
// entry is, if there is one.
struct Palette {
    std::vector<QRgb> colours;
    size_t used = 0; // the entries that are colours of the pictures or of the cube
    bool exact = true;
    int transparentIndex = NO_TRANSPARENT_COLOR;
};

QRgb opaque(QRgb pixel)
{
    return pixel | 0xFF000000u;
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

bool hasTransparentPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), isTransparent))
            return true;
    }
    return false;
}

void sortUnique(std::vector<QRgb>& colours)
{
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
}

// The palette is sorted by colour value, so the bytes depend only on which
// colours occur, never on where in the pictures they first appear. Counting
// stops as soon as there are too many to keep: a photograph-like picture then
// costs one row, not a sort of all its pixels.
std::vector<QRgb> distinctColours(std::span<const QImage> images)
{
    std::vector<QRgb> colours;
    for (const QImage& image : images) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (!isTransparent(line[x]))
                    colours.push_back(opaque(line[x]));
            sortUnique(colours);
            if (colours.size() > kMaxColours)
                return colours;
        }
    }
    return colours;
}

int cubeLevel(int channel)
{
    return (channel * (kCubeLevels - 1) + 127) / 255;
}

int cubeIndex(QRgb pixel)
{
    return (cubeLevel(qRed(pixel)) * kCubeLevels + cubeLevel(qGreen(pixel))) * kCubeLevels +
           cubeLevel(qBlue(pixel));
}

std::vector<QRgb> cubePalette()
{
    std::vector<QRgb> palette;
    const int step = 255 / (kCubeLevels - 1);
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                palette.push_back(qRgb(r * step, g * step, b * step));
    return palette;
}

Palette makePalette(std::span<const QImage> images)
{
    const bool hasTransparent = std::ranges::any_of(images, hasTransparentPixel);
    std::vector<QRgb> colours = distinctColours(images);
    Palette palette;
    palette.exact = colours.size() <= (hasTransparent ? kMaxColours - 1 : kMaxColours);
    palette.colours = palette.exact ? std::move(colours) : cubePalette();
    palette.used = palette.colours.size();
    if (hasTransparent) {
        palette.transparentIndex = static_cast<int>(palette.used);
        palette.colours.push_back(qRgb(0, 0, 0));
    }
    return palette;
}

std::vector<GifPixelType> indexPixels(const QImage& image, const Palette& palette)
{
    std::vector<GifPixelType> pixels;
    pixels.reserve(static_cast<size_t>(image.width()) * image.height());
    const auto first = palette.colours.cbegin();
    const auto last = first + static_cast<std::ptrdiff_t>(palette.used);
    const auto exactIndex = [&](QRgb pixel) {
        return static_cast<int>(std::lower_bound(first, last, opaque(pixel)) - first);
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int index = isTransparent(line[x]) ? palette.transparentIndex
                              : palette.exact        ? exactIndex(line[x])
                                                     : cubeIndex(line[x]);
            pixels.push_back(static_cast<GifPixelType>(index));
        }
    }
    return pixels;
}

// A frame ready for the encoder: its pixels as palette indexes, its place on
// the screen and how it is shown.
struct IndexedFrame {
    std::vector<GifPixelType> pixels;
    QRect place;
    int delayCentiseconds = 0;
    int disposal = DISPOSAL_UNSPECIFIED;
};

// GIF colour tables hold a power of two of entries, at least two.
int colourTableBits(size_t colours)
{
    int bits = 1;
    while ((size_t{1} << bits) < colours)
        ++bits;
    return bits;
}

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool putGraphicsControl(GifFileType* gif, const IndexedFrame& frame, int transparentIndex)
{
    GraphicsControlBlock control{};
    control.DisposalMode = frame.disposal;
    control.UserInputFlag = false;
    control.DelayTime = frame.delayCentiseconds;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const int length = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
}

// The application block that tells readers to repeat the frames forever.
bool putRepeatForever(GifFileType* gif)
{
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loopForever, loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// A single picture carries a control block only for its transparency; an
// animation carries one per frame for its timing, and repeats.
bool encode(const Palette& palette, QSize screen, std::span<const IndexedFrame> frames,
            QByteArray& out)
{
    const bool animated = frames.size() > 1;
    const int bits = colourTableBits(palette.colours.size());
    std::vector<GifColorType> table(size_t{1} << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.colours.size(); ++i)
        table[i] = GifColorType{static_cast<GifByteType>(qRed(palette.colours[i])),
                                static_cast<GifByteType>(qGreen(palette.colours[i])),
                                static_cast<GifByteType>(qBlue(palette.colours[i]))};
    const std::unique_ptr<ColorMapObject, ColourMapDeleter> map(
        GifMakeMapObject(static_cast<int>(table.size()), table.data()));
    if (!map)
        return false;

    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToBuffer, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);

    // The background index is the transparent one when there is one: readers
    // that start a frame from the background then agree with those that don't.
    const int background =
        palette.transparentIndex == NO_TRANSPARENT_COLOR ? 0 : palette.transparentIndex;
    bool ok = EGifPutScreenDesc(gif, screen.width(), screen.height(), bits, background,
                                map.get()) == GIF_OK;
    if (ok && animated)
        ok = putRepeatForever(gif);

    for (const IndexedFrame& frame : frames) {
        if (ok && (animated || palette.transparentIndex != NO_TRANSPARENT_COLOR))
            ok = putGraphicsControl(gif, frame, palette.transparentIndex);
        const QRect& place = frame.place;
        ok = ok && EGifPutImageDesc(gif, place.x(), place.y(), place.width(), place.height(), false,
                                    nullptr) == GIF_OK;
        for (int y = 0; ok && y < place.height(); ++y) {
            auto* row = const_cast<GifPixelType*>(frame.pixels.data()) +
                        static_cast<size_t>(y) * place.width();
            ok = EGifPutLine(gif, row, place.width()) == GIF_OK;
        }
    }
    // Closing writes the trailer and frees the handle whatever happened before.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

bool writeBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

bool fitsGif(QSize size)
{
    return size.width() <= 0xFFFF && size.height() <= 0xFFFF;
}

} // namespace

bool saveGif(const QImage& image, const QString& path)
{
    if (image.isNull() || !fitsGif(image.size()))
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const Palette palette = makePalette({&pixels, 1});
    const IndexedFrame frame{indexPixels(pixels, palette), pixels.rect()};
    QByteArray bytes;
    return encode(palette, pixels.size(), {&frame, 1}, bytes) && writeBytes(bytes, path);
}

bool saveAnimatedGif(std::span<const GifFrame> frames, const QString& path)
{
    if (frames.empty())
        return false;
    const QRect screen(QPoint(0, 0), frames.front().image.size());
    std::vector<QImage> images;
    for (const GifFrame& frame : frames) {
        const QRect place(frame.offset, frame.image.size());
        if (frame.image.isNull() || !fitsGif(screen.size()) || !screen.contains(place) ||
            frame.delayMs < 0)
            return false;
        images.push_back(frame.image.convertToFormat(QImage::Format_ARGB32));
    }
    const Palette palette = makePalette(images);
    std::vector<IndexedFrame> indexed;
    for (size_t i = 0; i < frames.size(); ++i)
        indexed.push_back({indexPixels(images[i], palette),
                           QRect(frames[i].offset, images[i].size()), (frames[i].delayMs + 5) / 10,
                           DISPOSE_BACKGROUND});
    QByteArray bytes;
    return encode(palette, screen.size(), indexed, bytes) && writeBytes(bytes, path);
}
