#pragma once

#include <array>

#include <QString>
#include <QStringView>

// The star-sign profiles: 29 topics for each of the twelve signs, each cell a
// text shown in a message window of its own kind.
namespace starprofiles {

inline constexpr int TopicCount = 29;

// The sign labels by their design names, in the order the profile window
// tests them: 白羊 金牛 双子 巨蟹 狮子 处女 天秤 天蝎 射手 摩羯 水瓶 双鱼.
const std::array<QString, 12>& signs();

enum class Window { Msg, Msgmid, Msgmid2, Msgbig };

// Everything about one topic, in one row.
struct Topic {
    QStringView caption; // its label, lnum(k), read top to bottom
    QStringView flowers; // the star-flower array its flower belongs to: imop to imop3
    Window window;       // the message window of its cells
    // The one sign, if any, whose cell another window shows.
    QStringView oddSign = {};
    Window oddSignWindow = Window::Msg;
    // One text for each pair of signs that share a diamond, filed under the
    // pair's first sign.
    bool diamondPairs = false;
};

// The topics in the order of the page, topic k at index k; its texts are the
// file ":/texts/starprofiles/topicNN.txt" of its number.
const std::array<Topic, TopicCount>& topics();

// The message window that shows the cell (topic, sign).
Window profileWindow(int topic, const QString& sign);

// The cell's text: its paragraphs joined with CR LF; an unknown topic or sign
// has none. The texts of msgbig (and
// a few others) open with an empty paragraph, so they start with a line break.
QString profileText(int topic, const QString& sign);

} // namespace starprofiles
