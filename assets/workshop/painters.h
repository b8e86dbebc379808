#pragma once

#include <QImage>

// One function per picture, each painting from nothing but its own code: no
// clock, no randomness, no antialiasing and no font outside the fixed Debian
// packages, so every run paints the same pixels.

// The main window's background: the exact size of its client area, white paper
// with a calm ruling and an outline.
QImage paintMainBackground();

// The push button's state pictures, 18 x 21 each: a grey border round a
// near-white face. The disabled one has one transparent pixel at each corner,
// normal and hover an L of three; the pressed one is opaque, its corners the
// grey of the button's ground.
QImage paintPushButtonDisabled();
QImage paintPushButtonNormal();
QImage paintPushButtonHover();
QImage paintPushButtonPressed();

// The skinned controls. The group box's frame: 22 x 20, a thin line with bent
// corners on a transparent ground.
QImage paintGroupBoxFrame();
// The command button's five faces side by side, 18 x 21 each: normal, pressed,
// disabled, hover, default.
QImage paintCommandButtonStrip();
// The option button's bullets on a transparent ground.
QImage paintOptionUnchosen();
QImage paintOptionUnchosenPressed();
QImage paintOptionUnchosenDisabled();
QImage paintOptionChosen();
QImage paintOptionChosenDisabled();

// The main window and the frame every window shares.
QImage paintBuiltInPicture();
QImage paintAlternativePicture();
QImage paintHeart();
QImage paintFlower();
QImage paintProgressFill();
QImage paintMinimiseNormal();
QImage paintMinimisePressed();
QImage paintCloseNormal();
QImage paintClosePressed();
QImage paintTitle();

