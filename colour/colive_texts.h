#pragma once

#include <QString>

// The colour-in-the-home page's texts, each one paragraph shown whole in the
// page's label.
namespace colive_texts {

// The colour buttons x1 to x9.
inline constexpr int ColourCount = 9;

// What the page says while no colour is chosen.
QString restText();

// The paragraph of colour button x<button>, 1 to 9 by the buttons' own
// numbering, not their order on screen; empty for any other number.
QString colourText(int button);

} // namespace colive_texts
