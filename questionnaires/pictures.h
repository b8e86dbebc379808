#pragma once

#include "platform/picturename.h"

// The questionnaires' buttons. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name QuestionnaireFace(":/pictures/personality/button.pixels");
inline const Name QuestionnaireFacePressed(":/pictures/personality/button_pressed.pixels");

} // namespace pictures
