#pragma once

#include "platform/picturename.h"

// The pictures of the star-sign windows. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name AdvancedAnalysis(":/pictures/starsigns/image2.pixels");

} // namespace pictures
