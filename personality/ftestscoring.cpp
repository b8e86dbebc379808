#include "personality/ftestscoring.h"

#include <array>

#include "personality/ftest_texts.h"

namespace personality {

namespace {

// The answer that counts toward extraversion, question 1 first: 25 questions
// are keyed 是 (1) and 25 否 (2).
constexpr std::array<int, 50> QuestionKeys = {
    2, 1, 2, 1, 1, 2, 2, 2, 2, 1, // 1-10
    1, 1, 2, 2, 2, 2, 2, 1, 2, 1, // 11-20
    1, 2, 2, 1, 1, 1, 2, 1, 1, 1, // 21-30
    2, 2, 2, 1, 2, 1, 1, 1, 2, 1, // 31-40
    1, 2, 2, 2, 2, 1, 2, 1, 1, 1, // 41-50
};

constexpr int Undecided = 3;

// Single precision, as the index itself.
constexpr float ExtravertedFrom = 115.0f;
constexpr float MixedFrom = 96.0f;

const QString Crlf = QStringLiteral("\r\n");

} // namespace

OrientationScore scoreOrientation(std::span<const int> answers)
{
    OrientationScore score{0, 0, 0.0f, Orientation::Introverted};
    for (std::size_t i = 0; i < answers.size() && i < QuestionKeys.size(); ++i) {
        if (answers[i] == QuestionKeys[i])
            ++score.x;
        else if (answers[i] == Undecided)
            ++score.y;
    }
    score.q = static_cast<float>((score.x + score.y * 0.5) * 4);
    // Both thresholds include equality; Q is always even, so 96 is 混合型.
    if (score.q >= ExtravertedFrom)
        score.type = Orientation::Extraverted;
    else if (score.q >= MixedFrom)
        score.type = Orientation::Mixed;
    return score;
}

QString orientationResult(std::span<const int> answers)
{
    const OrientationScore score = scoreOrientation(answers);
    QString type;
    switch (score.type) {
    case Orientation::Extraverted:
        type = QStringLiteral("；根据向性指数确定您的性格类型属于外倾型。");
        break;
    case Orientation::Mixed:
        type = QStringLiteral("；根据向性指数确定您的性格类型属于混合型。");
        break;
    case Orientation::Introverted:
        type = QStringLiteral("；根据向性指数确定您的性格类型属于内倾型。");
        break;
    }
    // The footnote's ranges are shown as they stand, though 96 falls in none of
    // them: the thresholds above alone decide the type.
    return QStringLiteral("    您的性格向性指数Q=") + QString::number(score.q) + type + Crlf +
           QStringLiteral("附1：外倾（向）型：Q>115；内倾（向）型：Q<95；混合型：96<Q<115") + Crlf +
           ftest_texts::note();
}

} // namespace personality
