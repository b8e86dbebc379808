#pragma once

#include <QString>

// The readings of the colour-and-character window's pictures. The window
// never shows them as text: the picture workshop paints each one into its
// colour's picture at build time.
namespace cocha_texts {

// The colour buttons x1 to x8: 黑色 白色 紫色 蓝色 粉色 绿色 黄色 红色.
inline constexpr int ColourCount = 8;

// What a colour's picture says of those who like that colour best.
struct Reading {
    QString heading;
    QString text; // one paragraph, opening with its indent
};

// The one line of the rest picture, asking for a colour.
QString restLine();

// The reading of colour button x<button>, 1 to 8; empty for any other number.
Reading colourReading(int button);

} // namespace cocha_texts
