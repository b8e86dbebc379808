#pragma once

#include "platform/picturename.h"

// The pictures of the main window, the window chrome and the message windows,
// and those that several topics show. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name MainBackground(":/pictures/main_background.jpg");
inline const Name BuiltInPicture(":/pictures/idef.jpg");
inline const Name ProgressFill(":/pictures/progress_fill.png");
inline const Name Minimise(":/pictures/minimise.png");
inline const Name MinimisePressed(":/pictures/minimise_pressed.png");
inline const Name Close(":/pictures/close.png");
inline const Name ClosePressed(":/pictures/close_pressed.png");
inline const Name Title(":/pictures/title.gif");
inline const Name MsgBackground(":/pictures/msg_background.jpg");
inline const Name MsgmidBackground(":/pictures/msgmid_background.jpg");
inline const Name Msgmid2Background(":/pictures/msgmid2_background.jpg");
inline const Name MsgbigBackground(":/pictures/msgbig_background.jpg");
inline const Name MsgpicBackground(":/pictures/msgpic_background.jpg");
// The cursor of the clickable pictures and labels: a red arrow, tip at (0, 0).
inline const Name RedArrowCursor(":/pictures/red_arrow.png");

// Files of the program folder.
inline const Name AlternativePicture("/data/sa.rar");
inline const Name Flower("/images/flower.jpg");

} // namespace pictures
