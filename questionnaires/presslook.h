#pragma once

#include <cstdint>
#include <functional>

#include "platform/colors.h"

class Image;
class Label;
class QObject;

namespace questionnaires {

// The press mark of the questionnaires' previous and next captions.
constexpr std::uint32_t PressedCaption = colors::Lavender;
constexpr std::uint32_t ReleasedCaption = colors::DarkGrey;

// The questionnaires draw their buttons as a face picture with a caption label
// over it. Pressing either part shows the pressed face, taken from a hidden
// holder image, and releasing it the normal one; a marked caption also takes
// the press colour while pressed.
class PressLook {
public:
    PressLook() = default;
    PressLook(const Image* normalHolder, const Image* pressedHolder);

    void bind(QObject* context, Image* face, Label* caption, bool markCaption) const;
    // Previous and next: the face and its marked caption act as one button,
    // and a click on either takes the step.
    void bindStep(QObject* context, Image* face, Label* caption,
                  const std::function<void()>& step) const;
    void show(Image* face, Label* caption, bool markCaption, bool pressed) const;

private:
    const Image* normal_ = nullptr;
    const Image* pressed_ = nullptr;
};

} // namespace questionnaires
