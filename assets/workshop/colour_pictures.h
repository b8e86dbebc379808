#pragma once

#include <QStringList>

// The lines of the reading of the colour-and-character window's colour button
// (1 to 8) as its picture letters them.
QStringList colourReadingLines(int button);
