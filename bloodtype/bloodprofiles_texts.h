#pragma once

#include <QString>

// The texts the four-blood-type window shows for the stored type, by the
// stored type's numbers: 1 A, 2 B, 3 AB, 4 O. Any other number has none: its
// texts and captions are empty and its heights 0.
namespace bloodprofiles_texts {

inline constexpr int TypeCount = 4;

// What a type's frames show around its texts: the captions of the character,
// love and life frames, and the heights in twips given to the love and life
// texts together with their content panels.
struct Frames {
    QString character;
    QString love;
    QString life;
    int loveHeight = 0;
    int lifeHeight = 0;
};
const Frames& frames(int type);

// Each text as its box receives it: headings, empty lines and CR LF breaks
// included.
QString characterText(int type);
QString loveText(int type);
QString emotionText(int type);
QString lifeText(int type);

} // namespace bloodprofiles_texts
