#include "platform/picturefile.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/regularfile.h"

namespace {

// Far beyond any picture the program shows (the largest is some tens of
// kilobytes): a file larger than this is not read at all, so a huge file put in
// a picture's place costs neither the wait nor the memory of reading it whole.
constexpr qint64 LargestPictureFile = 16 * 1024 * 1024;

// The pictures read from files that some window still shows, by the bytes
// they were decoded from. Several windows show one file (the flower picture,
// seven of them), and a window that reads it again at a menu choice finds the
// bytes it holds now decoded already: the same pixmap, shared, with no
// decoding and no second copy. A file written since is decoded afresh.
struct Decoded {
    QByteArray bytes;
    QPixmap picture;
};
std::vector<Decoded>& decoded()
{
    static std::vector<Decoded> pictures;
    return pictures;
}

} // namespace

QPixmap ReadPictureFile(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly))
        return {};
    // The size is read again from what arrives, for a file that grows meanwhile.
    if (file.size() > LargestPictureFile)
        return {};
    const QByteArray bytes = file.read(LargestPictureFile + 1);
    if (bytes.size() > LargestPictureFile)
        return {};
    std::vector<Decoded>& pictures = decoded();
    const auto known =
        std::find_if(pictures.begin(), pictures.end(),
                     [&bytes](const Decoded& entry) { return entry.bytes == bytes; });
    if (known != pictures.end())
        return known->picture;

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // A picture no window holds any more is let go.
    std::erase_if(pictures, [](const Decoded& entry) { return entry.picture.isDetached(); });
    pictures.push_back({bytes, QPixmap::fromImage(image)});
    return pictures.back().picture;
}
