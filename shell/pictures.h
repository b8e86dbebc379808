#pragma once

#include "platform/picturename.h"

// The pictures of the main window, the window chrome and the message windows,
// and those that several topics show. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name MainBackground(":/pictures/main_background.pixels");
inline const Name BuiltInPicture(":/pictures/idef.pixels");
inline const Name ProgressFill(":/pictures/progress_fill.pixels");
inline const Name Minimise(":/pictures/minimise.pixels");
inline const Name MinimisePressed(":/pictures/minimise_pressed.pixels");
inline const Name Close(":/pictures/close.pixels");
inline const Name ClosePressed(":/pictures/close_pressed.pixels");
inline const Name Title(":/pictures/title.pixels");
inline const Name MsgBackground(":/pictures/msg_background.pixels");
inline const Name MsgmidBackground(":/pictures/msgmid_background.pixels");
inline const Name Msgmid2Background(":/pictures/msgmid2_background.pixels");
inline const Name MsgbigBackground(":/pictures/msgbig_background.pixels");
inline const Name MsgpicBackground(":/pictures/msgpic_background.pixels");
// The cursor of the clickable pictures and labels: a red arrow, tip at (0, 0).
inline const Name RedArrowCursor(":/pictures/red_arrow.pixels");

// Files of the program folder.
inline const Name AlternativePicture("/data/sa.rar");
inline const Name Flower("/images/flower.jpg");

} // namespace pictures
