#pragma once

#include "platform/picturename.h"

// The pictures of the skinned controls. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

// The push button's looks, by look: disabled, normal, hover, pressed.
inline const Name RoButton[] = {
    ":/pictures/robutton_0.pixels",
    ":/pictures/robutton_1.pixels",
    ":/pictures/robutton_2.pixels",
    ":/pictures/robutton_3.pixels",
};
inline const Name XpGroupBoxFrame(":/pictures/xpgroupbox_frame.pixels");
inline const Name XpCmdButtonStrip(":/pictures/xpcmdbutton_strip.pixels");
// The option button's bullets, by the index of the image that shows each.
inline const Name XpRadioButton[] = {
    ":/pictures/xpradiobutton_0.pixels", ":/pictures/xpradiobutton_1.pixels",
    ":/pictures/xpradiobutton_2.pixels", ":/pictures/xpradiobutton_3.pixels",
    ":/pictures/xpradiobutton_4.pixels", ":/pictures/xpradiobutton_5.pixels",
    ":/pictures/xpradiobutton_6.pixels", ":/pictures/xpradiobutton_7.pixels",
};

} // namespace pictures
