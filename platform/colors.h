#pragma once

#include <cstdint>

#include <QColor>

// Colours as the designs give them: 0xBBGGRR with blue in the high byte, or a
// system colour (high byte 0x80, low byte its index). System colours come from
// one fixed table rather than the desktop's palette, so every machine shows the
// windows alike.
namespace colors {

inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t WindowText = 0x80000008;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t GrayText = 0x80000011;
inline constexpr std::uint32_t ButtonText = 0x80000012;

QColor toQColor(std::uint32_t value);

} // namespace colors
