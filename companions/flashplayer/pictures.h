#pragma once

#include "platform/picturename.h"

// QuindleF's pictures. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name FlashBar(":/pictures/quindlef/bar.pixels");
inline const Name FlashMarquee(":/pictures/quindlef/marquee.pixels");
inline const Name FlashLogo(":/pictures/quindlef/logo.pixels");
inline const Name FlashIcon(":/pictures/quindlef/icon.pixels");
inline const Name BarOpenUp(":/pictures/companions/open_up.pixels");
inline const Name BarOpenDown(":/pictures/companions/open_down.pixels");
inline const Name BarPlayUp(":/pictures/companions/play_up.pixels");
inline const Name BarPlayDown(":/pictures/companions/play_down.pixels");
inline const Name BarPlayGrey(":/pictures/companions/play_grey.pixels");
inline const Name BarPauseUp(":/pictures/companions/pause_up.pixels");
inline const Name BarPauseDown(":/pictures/companions/pause_down.pixels");
inline const Name BarPauseGrey(":/pictures/companions/pause_grey.pixels");
inline const Name BarExitUp(":/pictures/companions/exit_up.pixels");
inline const Name BarExitDown(":/pictures/companions/exit_down.pixels");

} // namespace pictures
