#pragma once

#include "platform/picturename.h"

// The pictures of the blood-type windows. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name BloodDrop(":/pictures/bloodtype/drop.pixels");
// The pair grid's beating hearts, by section, and the pointer over its cells.
inline const Name PairBullets[] = {
    ":/pictures/bloodtype/heart_pink.gif",
    ":/pictures/bloodtype/heart_orange.gif",
    ":/pictures/bloodtype/heart_purple.gif",
    ":/pictures/bloodtype/heart_blue.gif",
};
inline const Name PairCursor(":/pictures/bloodtype/pair_cursor.pixels");

// Files of the program folder.
inline const Name Heart("/images/heart.jpg");
// The answers of the women's test: how a man of each blood type talks in love,
// by his type A, B, AB, O.
inline const Name LoveTalk[] = {
    "/data/b11.rar",
    "/data/b12.rar",
    "/data/b13.rar",
    "/data/b14.rar",
};
// The blood-type-and-life pictures: one on beauty for every type, the others
// by the reader's type A, B, AB, O.
inline const Name LifeBeauty("/data/r1.rar");
inline const Name LifeSleep[] = {
    "/data/r21.rar",
    "/data/r22.rar",
    "/data/r23.rar",
    "/data/r24.rar",
};
inline const Name LifeTea[] = {
    "/data/r31.rar",
    "/data/r32.rar",
    "/data/r33.rar",
    "/data/r34.rar",
};
inline const Name LifePopularity[] = {
    "/data/a11.rar",
    "/data/a12.rar",
    "/data/a13.rar",
    "/data/a14.rar",
};
inline const Name LifeCheek[] = {
    "/data/c11.rar",
    "/data/c12.rar",
    "/data/c13.rar",
    "/data/c14.rar",
};
inline const Name LifeIntimacy[] = {
    "/data/x11.rar",
    "/data/x12.rar",
    "/data/x13.rar",
    "/data/x14.rar",
};
inline const Name LifeWomen[] = {
    "/data/d11.rar",
    "/data/d12.rar",
    "/data/d13.rar",
    "/data/d14.rar",
};

} // namespace pictures
