#pragma once

#include "platform/picturename.h"

// The pictures of the colour windows, files of the program folder. The workshop
// paints each one (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

// The colour-and-character window's picture of each colour, 黑色 白色 紫色 蓝色
// 粉色 绿色 黄色 红色, and the one it shows while no colour is chosen.
inline const Name CharacterColours[] = {
    "/data/v1.rar", "/data/v2.rar", "/data/v3.rar", "/data/v4.rar",
    "/data/v5.rar", "/data/v6.rar", "/data/v7.rar", "/data/v8.rar",
};
inline const Name CharacterRest("/images/bafl.jpg");

} // namespace pictures
