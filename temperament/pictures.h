#pragma once

#include "platform/picturename.h"

// The pictures of the temperament windows. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name RatingMark(":/pictures/temperament/mark.pixels");
inline const Name RatingMarkChosen(":/pictures/temperament/mark_chosen.pixels");
inline const Name TemperamentSide(":/pictures/temperament/imfl.pixels");

} // namespace pictures
