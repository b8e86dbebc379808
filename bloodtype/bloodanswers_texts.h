#pragma once

#include <QString>

// The pop-up answers of the four-blood-type window: the life quiz, the
// character topics and the couple texts of the women's test. Types are
// numbered as the stored-type file numbers them: 1 A, 2 B, 3 AB, 4 O.
// Anything asked for outside the window's own options gives an empty text.
namespace bloodanswers_texts {

// The answer to one option of the life quiz, by the option's name in the
// window: "oa", "ob", "oab", "oo" (生活观), "oaa", "obb", "oaabb", "ooo"
// (金钱观) and "oea", "oeb", "oeab", "oeo" (可能有的缺点, the weakness lists with
// their heading and line breaks).
QString answer(const QString& option);

// Character topic 1 人格发展, 2 性格特征 or 3 个性表现 for the stored type.
QString characterTopic(int topic, int type);

// Question 2 of the women's test: what her stored type and his chosen type
// make as a couple, with the CR LF that opens it in the window.
QString coupleText(int her, int his);

} // namespace bloodanswers_texts
