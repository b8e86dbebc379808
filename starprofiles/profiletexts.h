#pragma once

#include <array>

#include <QString>

// The star-sign profiles: 29 topics for each of the twelve signs, each cell a
// text shown in a message window of its own kind.
namespace starprofiles {

inline constexpr int TopicCount = 29;

// The sign labels by their design names, in the order the profile window
// tests them: 白羊 金牛 双子 巨蟹 狮子 处女 天秤 天蝎 射手 摩羯 水瓶 双鱼.
const std::array<QString, 12>& signs();

enum class Window { Msg, Msgmid, Msgmid2, Msgbig };

// The message window that shows the cell (topic, sign).
Window profileWindow(int topic, const QString& sign);

// The cell's text: its paragraphs joined with CR LF; an unknown topic or sign
// has none. The texts of msgbig (and
// a few others) open with an empty paragraph, so they start with a line break.
QString profileText(int topic, const QString& sign);

} // namespace starprofiles
