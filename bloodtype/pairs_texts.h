#pragma once

#include <optional>

#include <QString>

// The texts of the blood-type pair window, one for each cell of each of its
// four sections:
//   1  a short general note on an unordered pair, shown in msgmid2's label;
//   2  the pair as lovers, shown in msgbig;
//   3  the couple of a man's and a woman's type, shown in msgbig;
//   4  a short analysis of an unordered pair as a couple, shown in msgbig.
// Sections 1, 2 and 4 have entries 0 to 9, section 3 has 0 to 15; an entry
// is the index of its cell in the grid.
namespace pairs_texts {

inline constexpr int SectionCount = 4;

// How many entries a section has; 0 for a number that is no section.
int entryCount(int section);

// The entry's text exactly as its window receives it: for section 1 the
// label's caption, for the others the text of msgbig's text box, heading and
// line breaks (CR LF) included. Empty for a section or entry that has none.
QString pairText(int section, int entry);

// The height in twips that the entry gives its box before it is shown: in
// section 1 msgmid2's label, in the others both msgbig's panel and its text
// box. Without a value the entry leaves the box at the height it was
// designed with.
std::optional<float> pairHeight(int section, int entry);

} // namespace pairs_texts
