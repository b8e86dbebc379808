#pragma once

#include <array>

#include <QString>
#include <QStringList>

// The self-image questionnaire's own prose.
namespace fout_texts {

inline constexpr int QuestionCount = 16;

struct Question {
    QString text;                   // the caption of lcontn
    std::array<QString, 5> options; // the captions of x1 to x5, top to bottom
};

// Question n, 1 to 16.
const Question& question(int n);
// The description paragraphs of image type 1 to 5 (自然型, 优雅型, 高尚型,
// 浪漫型, 戏剧型), each with its indentation, in order.
const QStringList& description(int type);
// The paragraph shown when no single type wins.
const QString& undecided();

} // namespace fout_texts
