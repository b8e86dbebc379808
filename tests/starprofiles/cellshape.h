#pragma once

#include <vector>

#include <QString>

#include "starprofiles/profiletexts.h"

// The shape a profile cell's text must have: its window, its whole length
// (CR LF counted as two), the lengths of its paragraphs in order (a leading
// empty paragraph, the line break a scrolled text opens with, counts as 0),
// the ASCII blanks each non-empty paragraph opens with, and the first words
// after them. Tests never copy whole texts, only these.
struct CellShape {
    int topic;
    const char* sign;
    starprofiles::Window window;
    int length;
    std::vector<int> paragraphs; // empty: only the length is fixed
    std::vector<int> blanks;     // one per non-empty paragraph, or one for all
    const char* opening;
};

// Checks the cell's text against its shape; that it fits the window it is
// shown in is checked in that window.
void expectCellShape(const CellShape& shape);
