#pragma once

#include "platform/picturename.h"

// quindle's pictures. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

inline const Name MusicBar(":/pictures/quindle/bar.png");
inline const Name MusicLogo(":/pictures/quindle/logo.gif");
inline const Name MusicIcon(":/pictures/quindle/icon.png");
inline const Name MusicOpenUp(":/pictures/quindle/open_up.png");
inline const Name MusicOpenDown(":/pictures/quindle/open_down.png");
inline const Name MusicPlayUp(":/pictures/quindle/play_up.png");
inline const Name MusicPlayDown(":/pictures/quindle/play_down.png");
inline const Name MusicPlayGrey(":/pictures/quindle/play_grey.png");
inline const Name MusicPlayStart(":/pictures/quindle/play_start.png");
inline const Name MusicPauseUp(":/pictures/quindle/pause_up.png");
inline const Name MusicPauseDown(":/pictures/quindle/pause_down.png");
inline const Name MusicPauseGrey(":/pictures/quindle/pause_grey.png");
inline const Name MusicExitUp(":/pictures/quindle/exit_up.png");
inline const Name MusicExitDown(":/pictures/quindle/exit_down.png");
inline const Name MusicOnTop(":/pictures/quindle/topmost.png");
inline const Name MusicNotOnTop(":/pictures/quindle/not_topmost.png");

} // namespace pictures
