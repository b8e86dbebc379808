#include "companions/bar/edgesnap.h"

#include <cmath>

namespace {

// Closer than this to an edge, the bar sticks to it.
constexpr float SnapDistance = 200.0f;

bool near(float distance)
{
    return std::fabs(distance) < SnapDistance;
}

} // namespace

void SnapToScreenEdges(float& x, float& y, TwipsSize screen, TwipsSize bar)
{
    if (near(x))
        x = 0;
    if (near(y))
        y = 0;
    if (near(screen.width - x - bar.width))
        x = screen.width - bar.width;
    if (near(screen.height - y - bar.height))
        y = screen.height - bar.height;
}
