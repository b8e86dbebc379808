#include "tests/companions/wavfile.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <QByteArray>
#include <QFile>

namespace {

void put16(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

void put32(QByteArray& bytes, std::uint32_t value)
{
    put16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

bool writeToneWav(const QString& path, int milliseconds)
{
    constexpr std::uint32_t Rate = 8000;
    const auto samples = static_cast<std::uint32_t>(Rate * milliseconds / 1000);
    QByteArray bytes("RIFF");
    put32(bytes, 36 + samples * 2);
    bytes.append("WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, 1); // mono
    put32(bytes, Rate);
    put32(bytes, Rate * 2);
    put16(bytes, 2);
    put16(bytes, 16);
    bytes.append("data");
    put32(bytes, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / Rate);
        put16(bytes,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(wave * 8000))));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
