#include "tests/companions/swfmovie.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

// SWF packs rectangles, matrices and shape records into bit fields, most
// significant bit first; each record starts on a byte boundary.
class BitWriter {
public:
    void put(std::uint32_t value, int bits)
    {
        for (int bit = bits - 1; bit >= 0; --bit) {
            if (used_ == 0)
                bytes_.append('\0');
            if ((value >> bit) & 1u)
                bytes_[bytes_.size() - 1] = char(bytes_.back() | (0x80 >> used_));
            used_ = (used_ + 1) % 8;
        }
    }

    void putSigned(int value, int bits) { put(std::uint32_t(value) & ((1u << bits) - 1), bits); }

    QByteArray take()
    {
        used_ = 0;
        return std::exchange(bytes_, {});
    }

private:
    QByteArray bytes_;
    int used_ = 0;
};

// How many bits a signed field needs to hold every value.
int signedBits(std::initializer_list<int> values)
{
    int bits = 1;
    for (const int value : values) {
        while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1)))
            ++bits;
    }
    return bits;
}

void putU16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void putU32(QByteArray& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray rect(int xMin, int xMax, int yMin, int yMax)
{
    BitWriter bits;
    const int size = signedBits({xMin, xMax, yMin, yMax});
    bits.put(std::uint32_t(size), 5);
    for (const int value : {xMin, xMax, yMin, yMax})
        bits.putSigned(value, size);
    return bits.take();
}

QByteArray translation(int x, int y)
{
    BitWriter bits;
    bits.put(0, 1); // no scale
    bits.put(0, 1); // no rotation
    const int size = signedBits({x, y});
    bits.put(std::uint32_t(size), 5);
    bits.putSigned(x, size);
    bits.putSigned(y, size);
    return bits.take();
}

QByteArray tag(int code, const QByteArray& body)
{
    QByteArray bytes;
    if (body.size() < 0x3F) {
        putU16(bytes, (code << 6) | int(body.size()));
    } else {
        putU16(bytes, (code << 6) | 0x3F);
        putU32(bytes, std::uint32_t(body.size()));
    }
    return bytes + body;
}

enum TagCode { End = 0, ShowFrame = 1, DefineShape = 2, SetBackgroundColor = 9, PlaceObject2 = 26 };

// A filled square from (0, 0), drawn with four straight edges.
QByteArray squareShape(int id, int side, QColor colour)
{
    QByteArray body;
    putU16(body, id);
    body += rect(0, side, 0, side);
    body.append('\1'); // one fill style: solid
    body.append('\0');
    body.append(char(colour.red()));
    body.append(char(colour.green()));
    body.append(char(colour.blue()));
    body.append('\0');   // no line styles
    body.append('\x10'); // one bit for fill style indexes, none for line styles

    BitWriter bits;
    bits.put(0, 1);       // a style change
    bits.put(0b00011, 5); // sets fill style 0 and moves
    const int moveBits = signedBits({0});
    bits.put(std::uint32_t(moveBits), 5);
    bits.putSigned(0, moveBits);
    bits.putSigned(0, moveBits);
    bits.put(1, 1); // fill style 0 is the first one
    const int edgeBits = signedBits({side, -side});
    const auto edge = [&](int dx, int dy) {
        bits.put(1, 1); // an edge
        bits.put(1, 1); // straight
        bits.put(std::uint32_t(edgeBits - 2), 4);
        bits.put(0, 1); // not general: horizontal or vertical
        bits.put(dx == 0 ? 1 : 0, 1);
        bits.putSigned(dx == 0 ? dy : dx, edgeBits);
    };
    edge(side, 0);
    edge(0, side);
    edge(-side, 0);
    edge(0, -side);
    bits.put(0, 6); // end of shape
    return body + bits.take();
}

} // namespace

QByteArray movingSquareMovie(int frames, int framesPerSecond, QColor colour)
{
    constexpr int Twips = 20; // a movie measures in twentieths of a pixel
    constexpr int StageWidth = 200 * Twips;
    constexpr int StageHeight = 150 * Twips;
    constexpr int Side = 40 * Twips;

    QByteArray tags = tag(SetBackgroundColor, QByteArray("\xFF\xFF\xFF", 3));
    tags += tag(DefineShape, squareShape(1, Side, colour));
    for (int frame = 0; frame < frames; ++frame) {
        const int x = (StageWidth - Side) * frame / std::max(1, frames - 1);
        QByteArray place;
        // The first frame places the shape, the others move it.
        place.append(frame == 0 ? '\x06' : '\x05');
        putU16(place, 1); // depth
        if (frame == 0)
            putU16(place, 1); // the shape
        place += translation(x, (StageHeight - Side) / 2);
        tags += tag(PlaceObject2, place);
        tags += tag(ShowFrame, {});
    }
    tags += tag(End, {});

    QByteArray body = rect(0, StageWidth, 0, StageHeight);
    body.append('\0'); // frame rate, 8.8 fixed point
    body.append(char(framesPerSecond));
    putU16(body, frames);
    body += tags;

    QByteArray movie("FWS\x06", 4);
    putU32(movie, std::uint32_t(8 + body.size()));
    return movie + body;
}
