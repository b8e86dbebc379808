#pragma once

#include <array>
#include <optional>
#include <span>

#include <QString>

// The scoring of the self-image questionnaire: the 16 stored type codes in,
// the count of each type, the winner and the result text out.
namespace personality {

enum class ImageType { Natural = 1, Elegant, Noble, Romantic, Dramatic };

struct ImageScore {
    std::array<int, 5> counts; // S1 to S5: how often code 1 to 5 was chosen
    // The type with the single highest count; nothing when two or more share it.
    std::optional<ImageType> winner;
};

// answers[0] is question 1; there must be 16.
ImageScore scoreImage(std::span<const int> answers);

// The text of msgmid: the score line, then the winner's line and description,
// or the undecided paragraph.
QString imageResult(std::span<const int> answers);

} // namespace personality
