#include "assets/gifwriter.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

namespace {

constexpr size_t kMaxColours = 256;
constexpr int kCubeLevels = 6;

// A palette and, for every pixel, its index into it.
struct IndexedImage {
    std::vector<QRgb> palette;
    int transparentIndex = NO_TRANSPARENT_COLOR;
    std::vector<GifPixelType> pixels;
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
// colours occur, never on where in the picture they first appear. Counting
// stops as soon as there are too many to keep: a photograph-like picture then
// costs one row, not a sort of all its pixels.
std::vector<QRgb> distinctColours(const QImage& image)
{
    std::vector<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (!isTransparent(line[x]))
                colours.push_back(opaque(line[x]));
        sortUnique(colours);
        if (colours.size() > kMaxColours)
            break;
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

IndexedImage indexImage(const QImage& image)
{
    const bool hasTransparent = hasTransparentPixel(image);
    std::vector<QRgb> colours = distinctColours(image);
    const bool exact = colours.size() <= (hasTransparent ? kMaxColours - 1 : kMaxColours);

    IndexedImage indexed;
    indexed.palette = exact ? std::move(colours) : cubePalette();
    const auto used = indexed.palette.size();
    if (hasTransparent) {
        indexed.transparentIndex = static_cast<int>(used);
        indexed.palette.push_back(qRgb(0, 0, 0));
    }

    indexed.pixels.reserve(static_cast<size_t>(image.width()) * image.height());
    const auto first = indexed.palette.cbegin();
    const auto exactIndex = [&](QRgb pixel) {
        return static_cast<int>(std::lower_bound(first, first + used, opaque(pixel)) - first);
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int index = isTransparent(line[x]) ? indexed.transparentIndex
                              : exact                ? exactIndex(line[x])
                                                     : cubeIndex(line[x]);
            indexed.pixels.push_back(static_cast<GifPixelType>(index));
        }
    }
    return indexed;
}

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

bool encode(IndexedImage& indexed, int width, int height, QByteArray& out)
{
    const int bits = colourTableBits(indexed.palette.size());
    std::vector<GifColorType> table(size_t{1} << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < indexed.palette.size(); ++i)
        table[i] = GifColorType{static_cast<GifByteType>(qRed(indexed.palette[i])),
                                static_cast<GifByteType>(qGreen(indexed.palette[i])),
                                static_cast<GifByteType>(qBlue(indexed.palette[i]))};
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
        indexed.transparentIndex == NO_TRANSPARENT_COLOR ? 0 : indexed.transparentIndex;
    bool ok = EGifPutScreenDesc(gif, width, height, bits, background, map.get()) == GIF_OK;

    if (ok && indexed.transparentIndex != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = indexed.transparentIndex;
        GifByteType extension[4];
        const int length = static_cast<int>(EGifGCBToExtension(&control, extension));
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
    }

    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        GifPixelType* row = indexed.pixels.data() + static_cast<size_t>(y) * width;
        ok = EGifPutLine(gif, row, width) == GIF_OK;
    }
    // Closing writes the trailer and frees the handle whatever happened before.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

} // namespace

bool saveGif(const QImage& image, const QString& path)
{
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF)
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    IndexedImage indexed = indexImage(pixels);
    if (!encode(indexed, pixels.width(), pixels.height(), bytes))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
