#pragma once

#include <span>

#include <QString>

// The scoring of the introversion/extraversion questionnaire: the 50 stored
// answers (1 是, 2 否, 3 不定) in, the index Q, the type and the result text out.
namespace personality {

enum class Orientation { Extraverted, Mixed, Introverted };

struct OrientationScore {
    int x;   // answers that match their question's key
    int y;   // answers 不定
    float q; // the index, 4X + 2Y
    Orientation type;
};

// answers[0] is question 1; there must be 50.
OrientationScore scoreOrientation(std::span<const int> answers);

// The text of msgmid: the index line, the footnote and the explanatory note.
QString orientationResult(std::span<const int> answers);

} // namespace personality
