#pragma once

#include "platform/picturename.h"

// The pictures of the personality windows. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name QuestionnaireSide(":/pictures/personality/ifl.pixels");

} // namespace pictures
