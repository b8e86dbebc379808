#pragma once

#include <cmath>

// Designed windows measure in twips: 15 to a pixel at the 96 dpi they were made for.
namespace twips {

inline constexpr float PerPixel = 15.0f;

inline int toPixels(float value)
{
    return static_cast<int>(std::lround(value / PerPixel));
}

inline float fromPixels(double pixels)
{
    return static_cast<float>(pixels * PerPixel);
}

} // namespace twips
