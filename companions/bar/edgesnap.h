#pragma once

// Sizes in twips.
struct TwipsSize {
    float width;
    float height;
};

// Snaps a proposed place of a bar (its Left and Top, in twips) to every edge of
// the screen that it comes within 200 twips of, from either side. The left
// edge is tried first, then the top, the right and the bottom, each seeing
// what the ones before left; so where a screen is too narrow for both, the
// right edge wins over the left and the bottom over the top. A bar pushed
// further past an edge stays where it was put: nothing is clamped.
void SnapToScreenEdges(float& x, float& y, TwipsSize screen, TwipsSize bar);
