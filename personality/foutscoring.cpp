/*
 * Scores the self-image answers. scoreImage counts each code from 1 to 5 and names a winner only
 * when one count is strictly above all the others. imageResult builds the result text from that
 * score: a line of the five scores, then either the winner's line and description paragraphs or
 * the undecided paragraph, joined with CR LF.
 */
#include "personality/foutscoring.h"

#include "personality/fout_texts.h"

namespace personality {

namespace {

// The type names, by code 1 to 5.
const std::array<QString, 5> TypeNames = {
    QStringLiteral("自然型"), QStringLiteral("优雅型"), QStringLiteral("高尚型"),
    QStringLiteral("浪漫型"), QStringLiteral("戏剧型"),
};

const QString Crlf = QStringLiteral("\r\n");

} // namespace

ImageScore scoreImage(std::span<const int> answers)
{
    ImageScore score{};
    for (const int code : answers) {
        // Codes outside 1 to 5 are skipped and add to no count.
        if (code >= 1 && code <= 5)
            ++score.counts[static_cast<std::size_t>(code - 1)];
    }
    // A type wins only by leading every other one; a shared top is no result,
    // however far the tied types lead the rest.
    for (std::size_t k = 0; k < score.counts.size(); ++k) {
        bool leads = true;
        for (std::size_t other = 0; other < score.counts.size(); ++other) {
            // Counts 5,5,3,2,1 give no winner, because each of the two fives fails against the
            // other; counts 6,5,3,1,1 make type 1 win.
            if (other != k && score.counts[k] <= score.counts[other])
                leads = false;
        }
        if (leads) {
            score.winner = static_cast<ImageType>(k + 1);
            break;
        }
    }
    return score;
}

QString imageResult(std::span<const int> answers)
{
    const ImageScore score = scoreImage(answers);
    QString text = QStringLiteral("    每选择一个得1分，每种类型满分16分。你的得分情况为：");
    for (std::size_t k = 0; k < TypeNames.size(); ++k) {
        text += TypeNames[k] + QString::number(score.counts[k]) +
                (k + 1 < TypeNames.size() ? QStringLiteral("分 ") : QStringLiteral("分。"));
    }
    if (!score.winner)
        return text + Crlf + fout_texts::undecided();
    const int type = static_cast<int>(*score.winner);
    text += Crlf + QStringLiteral("    测试结果表明您的形象定位于") +
            TypeNames[static_cast<std::size_t>(type - 1)] + QStringLiteral("。");
    for (const QString& paragraph : fout_texts::description(type))
        text += Crlf + paragraph;
    return text;
}

} // namespace personality
