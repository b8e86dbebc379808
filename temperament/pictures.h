#pragma once

#include "platform/picturename.h"

// The pictures of the temperament windows. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name RatingMark(":/pictures/temperament/mark.png");
inline const Name RatingMarkChosen(":/pictures/temperament/mark_chosen.png");
inline const Name TemperamentSide(":/pictures/temperament/imfl.jpg");

} // namespace pictures
