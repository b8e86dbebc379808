#pragma once

#include "platform/picturename.h"

// QuindleF's pictures. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name FlashBar(":/pictures/quindlef/bar.png");
inline const Name FlashMarquee(":/pictures/quindlef/marquee.png");
inline const Name FlashLogo(":/pictures/quindlef/logo.gif");
inline const Name FlashIcon(":/pictures/quindlef/icon.png");
inline const Name BarOpenUp(":/pictures/companions/open_up.png");
inline const Name BarOpenDown(":/pictures/companions/open_down.png");
inline const Name BarPlayUp(":/pictures/companions/play_up.png");
inline const Name BarPlayDown(":/pictures/companions/play_down.png");
inline const Name BarPlayGrey(":/pictures/companions/play_grey.png");
inline const Name BarPauseUp(":/pictures/companions/pause_up.png");
inline const Name BarPauseDown(":/pictures/companions/pause_down.png");
inline const Name BarPauseGrey(":/pictures/companions/pause_grey.png");
inline const Name BarExitUp(":/pictures/companions/exit_up.png");
inline const Name BarExitDown(":/pictures/companions/exit_down.png");

} // namespace pictures
