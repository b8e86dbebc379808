/*
 * Resource paths for every picture the music player uses, all under one folder and each held as
 * one named constant. There is the bar, the logo and the icon that main gives every window. Then
 * come the up and down pictures of the open, play, pause and exit buttons, grey pictures for play
 * and pause, a play start picture, and the two pictures of the always-on-top switch.
 */
#pragma once

#include "platform/picturename.h"

// quindle's pictures. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

// Being inline, each constant is one object shared by every file that includes this header.
inline const Name MusicBar(":/pictures/quindle/bar.pixels");
inline const Name MusicLogo(":/pictures/quindle/logo.pixels");
inline const Name MusicIcon(":/pictures/quindle/icon.pixels");
inline const Name MusicOpenUp(":/pictures/quindle/open_up.pixels");
inline const Name MusicOpenDown(":/pictures/quindle/open_down.pixels");
inline const Name MusicPlayUp(":/pictures/quindle/play_up.pixels");
inline const Name MusicPlayDown(":/pictures/quindle/play_down.pixels");
inline const Name MusicPlayGrey(":/pictures/quindle/play_grey.pixels");
inline const Name MusicPlayStart(":/pictures/quindle/play_start.pixels");
inline const Name MusicPauseUp(":/pictures/quindle/pause_up.pixels");
inline const Name MusicPauseDown(":/pictures/quindle/pause_down.pixels");
inline const Name MusicPauseGrey(":/pictures/quindle/pause_grey.pixels");
inline const Name MusicExitUp(":/pictures/quindle/exit_up.pixels");
inline const Name MusicExitDown(":/pictures/quindle/exit_down.pixels");
inline const Name MusicOnTop(":/pictures/quindle/topmost.pixels");
inline const Name MusicNotOnTop(":/pictures/quindle/not_topmost.pixels");

} // namespace pictures
