#pragma once

#include <cstdint>

#include <QColor>

// Colours as the designs give them: 0xBBGGRR with blue in the high byte, or a
// system colour (high byte 0x80, low byte its index). System colours come from
// one fixed table rather than the desktop's palette, so every machine shows the
// windows alike.
namespace colors {

// The system colours, by their index in that table.
inline constexpr std::uint32_t ScrollBars = 0x80000000;
inline constexpr std::uint32_t Desktop = 0x80000001;
inline constexpr std::uint32_t ActiveTitleBar = 0x80000002;
inline constexpr std::uint32_t InactiveTitleBar = 0x80000003;
inline constexpr std::uint32_t MenuBar = 0x80000004;
inline constexpr std::uint32_t WindowBackground = 0x80000005;
inline constexpr std::uint32_t WindowFrame = 0x80000006;
inline constexpr std::uint32_t MenuText = 0x80000007;
inline constexpr std::uint32_t WindowText = 0x80000008;
inline constexpr std::uint32_t ActiveTitleBarText = 0x80000009;
inline constexpr std::uint32_t ActiveBorder = 0x8000000A;
inline constexpr std::uint32_t InactiveBorder = 0x8000000B;
inline constexpr std::uint32_t ApplicationWorkspace = 0x8000000C;
inline constexpr std::uint32_t Highlight = 0x8000000D;
inline constexpr std::uint32_t HighlightText = 0x8000000E;
inline constexpr std::uint32_t ButtonFace = 0x8000000F;
inline constexpr std::uint32_t ButtonShadow = 0x80000010;
inline constexpr std::uint32_t GrayText = 0x80000011;
inline constexpr std::uint32_t ButtonText = 0x80000012;
inline constexpr std::uint32_t InactiveTitleBarText = 0x80000013;
inline constexpr std::uint32_t ButtonHighlight = 0x80000014;
inline constexpr std::uint32_t DarkShadow3D = 0x80000015;
inline constexpr std::uint32_t Light3D = 0x80000016;
inline constexpr std::uint32_t InfoText = 0x80000017;
inline constexpr std::uint32_t InfoBackground = 0x80000018;

// The design colours more than one window or control uses, named for what
// they look like; a window names the role it gives one (Chosen, HintText).
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t DarkGrey = 0x404040;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
inline constexpr std::uint32_t LightGrey = 0xE0E0E0;
inline constexpr std::uint32_t Red = 0x0000FF;
inline constexpr std::uint32_t Green = 0x00C000;
inline constexpr std::uint32_t Blue = 0xFF0000;
inline constexpr std::uint32_t Yellow = 0x00FFFF;
inline constexpr std::uint32_t PaleYellow = 0x80FFFF;
inline constexpr std::uint32_t LightOrange = 0x80C0FF;
inline constexpr std::uint32_t Peach = 0xC0E0FF;
inline constexpr std::uint32_t Pink = 0xFF80FF;
inline constexpr std::uint32_t Lavender = 0xFFC0C0;
inline constexpr std::uint32_t Periwinkle = 0xFF8080;
// The caption of a greyed skinned control (option, command button, group box).
inline constexpr std::uint32_t DisabledCaption = 0x92A1A1;

QColor toQColor(std::uint32_t value);

} // namespace colors
