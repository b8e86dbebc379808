#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// One function per picture, each painting from nothing but its own code: no
// clock, no randomness, no antialiasing and no font outside the fixed Debian
// packages, so every run paints the same pixels.

// Paper with a ruling of one-pixel lines and a thin grey outline: the ground
// of the main window and of the message windows.
struct RuledPaper {
    QSize size;
    QColor ground;
    QColor rule;
    int firstRule; // the row of the first line
    int pitch;     // rows from one line to the next
};
QImage paintRuledPaper(const RuledPaper& paper);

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

// The message windows' backgrounds, each the size of its window's client area:
// near-white paper with a faint grey ruling and a thin grey outline.
QImage paintMsgBackground();
QImage paintMsgmidBackground();
QImage paintMsgmid2Background();
QImage paintMsgbigBackground();
QImage paintMsgpicBackground();

// The personality questionnaires: the 49 x 19 button face of previous, next
// and Finish, released (a fine weave of near-white greys) and pressed (white),
// both in a grey outline with transparent bent corners; and the 88 x 263
// decoration at the left of both windows.
QImage paintQuestionnaireFace();
QImage paintQuestionnaireFacePressed();
QImage paintQuestionnaireSide();

// The companion bars' image buttons, 14 x 12 each: a violet frame round a face
// with one glyph, normal (up), pressed (down) or grey (disabled).
QImage paintBarOpenUp();
QImage paintBarOpenDown();
QImage paintBarPlayUp();
QImage paintBarPlayDown();
QImage paintBarPlayGrey();
QImage paintBarPauseUp();
QImage paintBarPauseDown();
QImage paintBarPauseGrey();
QImage paintBarExitUp();
QImage paintBarExitDown();
// QuindleF's bar, exactly its 538 x 21 client area; its marquee box's ground,
// 279 x 15; its 9 x 9 logo; its 48 x 48 program icon.
QImage paintFlashBar();
QImage paintFlashMarquee();
QImage paintFlashLogo();
QImage paintFlashIcon();
// quindle's bar: its light-blue strip, exactly the 538 x 21 client area; its
// 11 x 11 logo; its 48 x 48 program icon; its button looks, 14 x 12 each, blue
// symbols on light-blue squares: normal (up), pressed (down), grey (disabled),
// the lighter grey play shown before anything was opened, and the two halves
// of the always-on-top switch.
QImage paintMusicBar();
QImage paintMusicLogo();
QImage paintMusicIcon();
QImage paintMusicOpenUp();
QImage paintMusicOpenDown();
QImage paintMusicPlayUp();
QImage paintMusicPlayDown();
QImage paintMusicPlayGrey();
QImage paintMusicPlayStart();
QImage paintMusicPauseUp();
QImage paintMusicPauseDown();
QImage paintMusicPauseGrey();
QImage paintMusicExitUp();
QImage paintMusicExitDown();
QImage paintMusicOnTop();
QImage paintMusicNotOnTop();
