#pragma once

#include <QLatin1StringView>

// Where the windows find their pictures, every one named once here. The
// workshop (assets/workshop/*_pictures.cpp) paints them at build time;
// tests/assets/picturepaths_test.cpp checks that the build delivers each name
// of the two lists at the end, so a new name belongs in its list too.
namespace pictures {

// Resources compiled into the programs.

// The push button's looks, by look: disabled, normal, hover, pressed.
inline constexpr QLatin1StringView RoButton[] = {
    QLatin1StringView(":/pictures/robutton_0.png"),
    QLatin1StringView(":/pictures/robutton_1.png"),
    QLatin1StringView(":/pictures/robutton_2.png"),
    QLatin1StringView(":/pictures/robutton_3.png"),
};
inline constexpr QLatin1StringView XpGroupBoxFrame(":/pictures/xpgroupbox_frame.png");
inline constexpr QLatin1StringView XpCmdButtonStrip(":/pictures/xpcmdbutton_strip.png");
// The option button's bullets, by the index of the image that shows each.
inline constexpr QLatin1StringView XpRadioButton[] = {
    QLatin1StringView(":/pictures/xpradiobutton_0.png"),
    QLatin1StringView(":/pictures/xpradiobutton_1.png"),
    QLatin1StringView(":/pictures/xpradiobutton_2.png"),
    QLatin1StringView(":/pictures/xpradiobutton_3.png"),
    QLatin1StringView(":/pictures/xpradiobutton_4.png"),
    QLatin1StringView(":/pictures/xpradiobutton_5.png"),
    QLatin1StringView(":/pictures/xpradiobutton_6.png"),
    QLatin1StringView(":/pictures/xpradiobutton_7.png"),
};

inline constexpr QLatin1StringView MainBackground(":/pictures/main_background.jpg");
inline constexpr QLatin1StringView BuiltInPicture(":/pictures/idef.jpg");
inline constexpr QLatin1StringView ProgressFill(":/pictures/progress_fill.png");
inline constexpr QLatin1StringView Minimise(":/pictures/minimise.png");
inline constexpr QLatin1StringView MinimisePressed(":/pictures/minimise_pressed.png");
inline constexpr QLatin1StringView Close(":/pictures/close.png");
inline constexpr QLatin1StringView ClosePressed(":/pictures/close_pressed.png");
inline constexpr QLatin1StringView Title(":/pictures/title.gif");
inline constexpr QLatin1StringView MsgBackground(":/pictures/msg_background.jpg");
inline constexpr QLatin1StringView MsgmidBackground(":/pictures/msgmid_background.jpg");
inline constexpr QLatin1StringView Msgmid2Background(":/pictures/msgmid2_background.jpg");
inline constexpr QLatin1StringView MsgbigBackground(":/pictures/msgbig_background.jpg");
inline constexpr QLatin1StringView MsgpicBackground(":/pictures/msgpic_background.jpg");

inline constexpr QLatin1StringView QuestionnaireFace(":/pictures/personality/button.png");
inline constexpr QLatin1StringView
    QuestionnaireFacePressed(":/pictures/personality/button_pressed.png");
inline constexpr QLatin1StringView QuestionnaireSide(":/pictures/personality/ifl.jpg");
inline constexpr QLatin1StringView RatingMark(":/pictures/temperament/mark.png");
inline constexpr QLatin1StringView RatingMarkChosen(":/pictures/temperament/mark_chosen.png");
inline constexpr QLatin1StringView TemperamentSide(":/pictures/temperament/imfl.jpg");
inline constexpr QLatin1StringView BloodDrop(":/pictures/bloodtype/drop.png");
// The pair grid's beating hearts, by section, and the pointer over its cells.
inline constexpr QLatin1StringView PairBullets[] = {
    QLatin1StringView(":/pictures/bloodtype/heart_pink.gif"),
    QLatin1StringView(":/pictures/bloodtype/heart_orange.gif"),
    QLatin1StringView(":/pictures/bloodtype/heart_purple.gif"),
    QLatin1StringView(":/pictures/bloodtype/heart_blue.gif"),
};
inline constexpr QLatin1StringView PairCursor(":/pictures/bloodtype/pair_cursor.png");
inline constexpr QLatin1StringView AdvancedAnalysis(":/pictures/starsigns/image2.gif");
// The cursor of the clickable pictures and labels: a red arrow, tip at (0, 0).
inline constexpr QLatin1StringView RedArrowCursor(":/pictures/red_arrow.png");

// The star-sign profiles: the two star flowers (animated), the flower cursor
// (hotspot at its top left) and what shows before a sign's symbol.
inline constexpr QLatin1StringView StarFlowerPink(":/pictures/starprofiles/flower_pink.gif");
inline constexpr QLatin1StringView StarFlowerOrange(":/pictures/starprofiles/flower_orange.gif");
inline constexpr QLatin1StringView FlowerCursor(":/pictures/starprofiles/cursor.png");
inline constexpr QLatin1StringView SymbolPlaceholder(":/pictures/starprofiles/placeholder.gif");

// QuindleF's bar.
inline constexpr QLatin1StringView FlashBar(":/pictures/quindlef/bar.png");
inline constexpr QLatin1StringView FlashMarquee(":/pictures/quindlef/marquee.png");
inline constexpr QLatin1StringView FlashLogo(":/pictures/quindlef/logo.gif");
inline constexpr QLatin1StringView FlashIcon(":/pictures/quindlef/icon.png");
inline constexpr QLatin1StringView BarOpenUp(":/pictures/companions/open_up.png");
inline constexpr QLatin1StringView BarOpenDown(":/pictures/companions/open_down.png");
inline constexpr QLatin1StringView BarPlayUp(":/pictures/companions/play_up.png");
inline constexpr QLatin1StringView BarPlayDown(":/pictures/companions/play_down.png");
inline constexpr QLatin1StringView BarPlayGrey(":/pictures/companions/play_grey.png");
inline constexpr QLatin1StringView BarPauseUp(":/pictures/companions/pause_up.png");
inline constexpr QLatin1StringView BarPauseDown(":/pictures/companions/pause_down.png");
inline constexpr QLatin1StringView BarPauseGrey(":/pictures/companions/pause_grey.png");
inline constexpr QLatin1StringView BarExitUp(":/pictures/companions/exit_up.png");
inline constexpr QLatin1StringView BarExitDown(":/pictures/companions/exit_down.png");

// quindle's bar.
inline constexpr QLatin1StringView MusicBar(":/pictures/quindle/bar.png");
inline constexpr QLatin1StringView MusicLogo(":/pictures/quindle/logo.gif");
inline constexpr QLatin1StringView MusicIcon(":/pictures/quindle/icon.png");
inline constexpr QLatin1StringView MusicOpenUp(":/pictures/quindle/open_up.png");
inline constexpr QLatin1StringView MusicOpenDown(":/pictures/quindle/open_down.png");
inline constexpr QLatin1StringView MusicPlayUp(":/pictures/quindle/play_up.png");
inline constexpr QLatin1StringView MusicPlayDown(":/pictures/quindle/play_down.png");
inline constexpr QLatin1StringView MusicPlayGrey(":/pictures/quindle/play_grey.png");
inline constexpr QLatin1StringView MusicPlayStart(":/pictures/quindle/play_start.png");
inline constexpr QLatin1StringView MusicPauseUp(":/pictures/quindle/pause_up.png");
inline constexpr QLatin1StringView MusicPauseDown(":/pictures/quindle/pause_down.png");
inline constexpr QLatin1StringView MusicPauseGrey(":/pictures/quindle/pause_grey.png");
inline constexpr QLatin1StringView MusicExitUp(":/pictures/quindle/exit_up.png");
inline constexpr QLatin1StringView MusicExitDown(":/pictures/quindle/exit_down.png");
inline constexpr QLatin1StringView MusicOnTop(":/pictures/quindle/topmost.png");
inline constexpr QLatin1StringView MusicNotOnTop(":/pictures/quindle/not_topmost.png");

// Files of the program folder, read at run time, relative to the folder.

inline constexpr QLatin1StringView AlternativePicture("/data/sa.rar");
inline constexpr QLatin1StringView Heart("/images/heart.jpg");
inline constexpr QLatin1StringView Flower("/images/flower.jpg");
// The answers of the women's test: how a man of each blood type talks in love,
// by his type A, B, AB, O.
inline constexpr QLatin1StringView LoveTalk[] = {
    QLatin1StringView("/data/b11.rar"),
    QLatin1StringView("/data/b12.rar"),
    QLatin1StringView("/data/b13.rar"),
    QLatin1StringView("/data/b14.rar"),
};
// The blood-type-and-life pictures: one on beauty for every type, the others
// by the reader's type A, B, AB, O.
inline constexpr QLatin1StringView LifeBeauty("/data/r1.rar");
inline constexpr QLatin1StringView LifeSleep[] = {
    QLatin1StringView("/data/r21.rar"),
    QLatin1StringView("/data/r22.rar"),
    QLatin1StringView("/data/r23.rar"),
    QLatin1StringView("/data/r24.rar"),
};
inline constexpr QLatin1StringView LifeTea[] = {
    QLatin1StringView("/data/r31.rar"),
    QLatin1StringView("/data/r32.rar"),
    QLatin1StringView("/data/r33.rar"),
    QLatin1StringView("/data/r34.rar"),
};
inline constexpr QLatin1StringView LifePopularity[] = {
    QLatin1StringView("/data/a11.rar"),
    QLatin1StringView("/data/a12.rar"),
    QLatin1StringView("/data/a13.rar"),
    QLatin1StringView("/data/a14.rar"),
};
inline constexpr QLatin1StringView LifeCheek[] = {
    QLatin1StringView("/data/c11.rar"),
    QLatin1StringView("/data/c12.rar"),
    QLatin1StringView("/data/c13.rar"),
    QLatin1StringView("/data/c14.rar"),
};
inline constexpr QLatin1StringView LifeIntimacy[] = {
    QLatin1StringView("/data/x11.rar"),
    QLatin1StringView("/data/x12.rar"),
    QLatin1StringView("/data/x13.rar"),
    QLatin1StringView("/data/x14.rar"),
};
inline constexpr QLatin1StringView LifeWomen[] = {
    QLatin1StringView("/data/d11.rar"),
    QLatin1StringView("/data/d12.rar"),
    QLatin1StringView("/data/d13.rar"),
    QLatin1StringView("/data/d14.rar"),
};
// The star signs' symbols, one file per sign label.
inline constexpr QLatin1StringView SymbolBy("/images/by.gif");
inline constexpr QLatin1StringView SymbolJn("/images/jn.gif");
inline constexpr QLatin1StringView SymbolSz("/images/sz.gif");
inline constexpr QLatin1StringView SymbolJx("/images/jx.gif");
inline constexpr QLatin1StringView SymbolSzz("/images/szz.gif");
inline constexpr QLatin1StringView SymbolCn("/images/cn.gif");
inline constexpr QLatin1StringView SymbolTc("/images/tc.gif");
inline constexpr QLatin1StringView SymbolTx("/images/tx.gif");
inline constexpr QLatin1StringView SymbolSs("/images/ss.gif");
inline constexpr QLatin1StringView SymbolMj("/images/mj.gif");
inline constexpr QLatin1StringView SymbolSp("/images/sp.gif");
inline constexpr QLatin1StringView SymbolSy("/images/sy.gif");
// The colour-and-character window's picture of each colour, 黑色 白色 紫色 蓝色
// 粉色 绿色 黄色 红色, and the one it shows while no colour is chosen.
inline constexpr QLatin1StringView CharacterColours[] = {
    QLatin1StringView("/data/v1.rar"), QLatin1StringView("/data/v2.rar"),
    QLatin1StringView("/data/v3.rar"), QLatin1StringView("/data/v4.rar"),
    QLatin1StringView("/data/v5.rar"), QLatin1StringView("/data/v6.rar"),
    QLatin1StringView("/data/v7.rar"), QLatin1StringView("/data/v8.rar"),
};
inline constexpr QLatin1StringView CharacterRest("/images/bafl.jpg");

// Every name above, by where it is found.
inline constexpr QLatin1StringView Resources[] = {
    RoButton[0],
    RoButton[1],
    RoButton[2],
    RoButton[3],
    XpGroupBoxFrame,
    XpCmdButtonStrip,
    XpRadioButton[0],
    XpRadioButton[1],
    XpRadioButton[2],
    XpRadioButton[3],
    XpRadioButton[4],
    XpRadioButton[5],
    XpRadioButton[6],
    XpRadioButton[7],
    MainBackground,
    BuiltInPicture,
    ProgressFill,
    Minimise,
    MinimisePressed,
    Close,
    ClosePressed,
    Title,
    MsgBackground,
    MsgmidBackground,
    Msgmid2Background,
    MsgbigBackground,
    MsgpicBackground,
    QuestionnaireFace,
    QuestionnaireFacePressed,
    QuestionnaireSide,
    RatingMark,
    RatingMarkChosen,
    TemperamentSide,
    BloodDrop,
    PairBullets[0],
    PairBullets[1],
    PairBullets[2],
    PairBullets[3],
    PairCursor,
    AdvancedAnalysis,
    RedArrowCursor,
    FlashBar,
    FlashMarquee,
    FlashLogo,
    FlashIcon,
    BarOpenUp,
    BarOpenDown,
    BarPlayUp,
    BarPlayDown,
    BarPlayGrey,
    BarPauseUp,
    BarPauseDown,
    BarPauseGrey,
    BarExitUp,
    BarExitDown,
    MusicBar,
    MusicLogo,
    MusicIcon,
    MusicOpenUp,
    MusicOpenDown,
    MusicPlayUp,
    MusicPlayDown,
    MusicPlayGrey,
    MusicPlayStart,
    MusicPauseUp,
    MusicPauseDown,
    MusicPauseGrey,
    MusicExitUp,
    MusicExitDown,
    MusicOnTop,
    MusicNotOnTop,
    StarFlowerPink,
    StarFlowerOrange,
    FlowerCursor,
    SymbolPlaceholder,
};
inline constexpr QLatin1StringView ProgramFolderFiles[] = {
    AlternativePicture,
    Heart,
    Flower,
    SymbolBy,
    SymbolJn,
    SymbolSz,
    SymbolJx,
    SymbolSzz,
    SymbolCn,
    SymbolTc,
    SymbolTx,
    SymbolSs,
    SymbolMj,
    SymbolSp,
    SymbolSy,
    LoveTalk[0],
    LoveTalk[1],
    LoveTalk[2],
    LoveTalk[3],
    LifeBeauty,
    LifeSleep[0],
    LifeSleep[1],
    LifeSleep[2],
    LifeSleep[3],
    LifeTea[0],
    LifeTea[1],
    LifeTea[2],
    LifeTea[3],
    LifePopularity[0],
    LifePopularity[1],
    LifePopularity[2],
    LifePopularity[3],
    LifeCheek[0],
    LifeCheek[1],
    LifeCheek[2],
    LifeCheek[3],
    LifeIntimacy[0],
    LifeIntimacy[1],
    LifeIntimacy[2],
    LifeIntimacy[3],
    LifeWomen[0],
    LifeWomen[1],
    LifeWomen[2],
    LifeWomen[3],
    CharacterColours[0],
    CharacterColours[1],
    CharacterColours[2],
    CharacterColours[3],
    CharacterColours[4],
    CharacterColours[5],
    CharacterColours[6],
    CharacterColours[7],
    CharacterRest,
    AlternativePicture,
    Heart,
    Flower,
    SymbolBy,
    SymbolJn,
    SymbolSz,
    SymbolJx,
    SymbolSzz,
    SymbolCn,
    SymbolTc,
    SymbolTx,
    SymbolSs,
    SymbolMj,
    SymbolSp,
    SymbolSy,
};

} // namespace pictures
