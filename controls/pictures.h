#pragma once

#include "platform/picturename.h"

// The pictures of the skinned controls. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

// The push button's looks, by look: disabled, normal, hover, pressed.
inline const Name RoButton[] = {
    ":/pictures/robutton_0.png",
    ":/pictures/robutton_1.png",
    ":/pictures/robutton_2.png",
    ":/pictures/robutton_3.png",
};
inline const Name XpGroupBoxFrame(":/pictures/xpgroupbox_frame.png");
inline const Name XpCmdButtonStrip(":/pictures/xpcmdbutton_strip.png");
// The option button's bullets, by the index of the image that shows each.
inline const Name XpRadioButton[] = {
    ":/pictures/xpradiobutton_0.png", ":/pictures/xpradiobutton_1.png",
    ":/pictures/xpradiobutton_2.png", ":/pictures/xpradiobutton_3.png",
    ":/pictures/xpradiobutton_4.png", ":/pictures/xpradiobutton_5.png",
    ":/pictures/xpradiobutton_6.png", ":/pictures/xpradiobutton_7.png",
};

} // namespace pictures
