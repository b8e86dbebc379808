#include "assets/workshop/picturetable.h"

#include <QImage>

#include "assets/workshop/painters.h"

namespace {

const Picture kPictures[] = {
    {Destination::Resource, "main_background.jpg", Format::Jpeg, paintMainBackground},
    {Destination::Resource, "robutton_0.png", Format::Png, paintPushButtonDisabled},
    {Destination::Resource, "robutton_1.png", Format::Png, paintPushButtonNormal},
    {Destination::Resource, "robutton_2.png", Format::Png, paintPushButtonHover},
    {Destination::Resource, "robutton_3.png", Format::Png, paintPushButtonPressed},
    {Destination::Resource, "idef.jpg", Format::Jpeg, paintBuiltInPicture},
    {Destination::ProgramFolder, "data/sa.rar", Format::Jpeg, paintAlternativePicture},
    {Destination::ProgramFolder, "images/heart.jpg", Format::Jpeg, paintHeart},
    {Destination::ProgramFolder, "images/flower.jpg", Format::Jpeg, paintFlower},
    {Destination::Resource, "progress_fill.png", Format::Png, paintProgressFill},
    {Destination::Resource, "minimise.png", Format::Png, paintMinimiseNormal},
    {Destination::Resource, "minimise_pressed.png", Format::Png, paintMinimisePressed},
    {Destination::Resource, "close.png", Format::Png, paintCloseNormal},
    {Destination::Resource, "close_pressed.png", Format::Png, paintClosePressed},
    {Destination::Resource, "title.gif", Format::Gif, paintTitle},
    {Destination::Resource, "msg_background.jpg", Format::Jpeg, paintMsgBackground},
    {Destination::Resource, "msgmid_background.jpg", Format::Jpeg, paintMsgmidBackground},
    {Destination::Resource, "msgmid2_background.jpg", Format::Jpeg, paintMsgmid2Background},
    {Destination::Resource, "msgbig_background.jpg", Format::Jpeg, paintMsgbigBackground},
    {Destination::Resource, "msgpic_background.jpg", Format::Jpeg, paintMsgpicBackground},
    {Destination::Resource, "xpgroupbox_frame.png", Format::Png, paintGroupBoxFrame},
    {Destination::Resource, "xpcmdbutton_strip.png", Format::Png, paintCommandButtonStrip},
    {Destination::Resource, "xpradiobutton_0.png", Format::Png, paintOptionUnchosen},
    {Destination::Resource, "xpradiobutton_1.png", Format::Png, paintOptionUnchosen},
    {Destination::Resource, "xpradiobutton_2.png", Format::Png, paintOptionUnchosenPressed},
    {Destination::Resource, "xpradiobutton_3.png", Format::Png, paintOptionUnchosenDisabled},
    {Destination::Resource, "xpradiobutton_4.png", Format::Png, paintOptionChosen},
    {Destination::Resource, "xpradiobutton_5.png", Format::Png, paintOptionChosen},
    {Destination::Resource, "xpradiobutton_6.png", Format::Png, paintOptionChosen},
    {Destination::Resource, "xpradiobutton_7.png", Format::Png, paintOptionChosenDisabled},
    {Destination::Resource, "personality/button.png", Format::Png, paintQuestionnaireFace},
    {Destination::Resource, "personality/button_pressed.png", Format::Png,
     paintQuestionnaireFacePressed},
    {Destination::Resource, "personality/ifl.jpg", Format::Jpeg, paintQuestionnaireSide},
    {Destination::Resource, "companions/open_up.png", Format::Png, paintBarOpenUp},
    {Destination::Resource, "companions/open_down.png", Format::Png, paintBarOpenDown},
    {Destination::Resource, "companions/play_up.png", Format::Png, paintBarPlayUp},
    {Destination::Resource, "companions/play_down.png", Format::Png, paintBarPlayDown},
    {Destination::Resource, "companions/play_grey.png", Format::Png, paintBarPlayGrey},
    {Destination::Resource, "companions/pause_up.png", Format::Png, paintBarPauseUp},
    {Destination::Resource, "companions/pause_down.png", Format::Png, paintBarPauseDown},
    {Destination::Resource, "companions/pause_grey.png", Format::Png, paintBarPauseGrey},
    {Destination::Resource, "companions/exit_up.png", Format::Png, paintBarExitUp},
    {Destination::Resource, "companions/exit_down.png", Format::Png, paintBarExitDown},
    {Destination::Resource, "quindlef/bar.png", Format::Png, paintFlashBar},
    {Destination::Resource, "quindlef/marquee.png", Format::Png, paintFlashMarquee},
    {Destination::Resource, "quindlef/logo.gif", Format::Gif, paintFlashLogo},
    {Destination::Resource, "quindlef/icon.png", Format::Png, paintFlashIcon},
    {Destination::Resource, "quindle/bar.png", Format::Png, paintMusicBar},
    {Destination::Resource, "quindle/logo.gif", Format::Gif, paintMusicLogo},
    {Destination::Resource, "quindle/icon.png", Format::Png, paintMusicIcon},
    {Destination::Resource, "quindle/open_up.png", Format::Png, paintMusicOpenUp},
    {Destination::Resource, "quindle/open_down.png", Format::Png, paintMusicOpenDown},
    {Destination::Resource, "quindle/play_up.png", Format::Png, paintMusicPlayUp},
    {Destination::Resource, "quindle/play_down.png", Format::Png, paintMusicPlayDown},
    {Destination::Resource, "quindle/play_grey.png", Format::Png, paintMusicPlayGrey},
    {Destination::Resource, "quindle/play_start.png", Format::Png, paintMusicPlayStart},
    {Destination::Resource, "quindle/pause_up.png", Format::Png, paintMusicPauseUp},
    {Destination::Resource, "quindle/pause_down.png", Format::Png, paintMusicPauseDown},
    {Destination::Resource, "quindle/pause_grey.png", Format::Png, paintMusicPauseGrey},
    {Destination::Resource, "quindle/exit_up.png", Format::Png, paintMusicExitUp},
    {Destination::Resource, "quindle/exit_down.png", Format::Png, paintMusicExitDown},
    {Destination::Resource, "quindle/topmost.png", Format::Png, paintMusicOnTop},
    {Destination::Resource, "quindle/not_topmost.png", Format::Png, paintMusicNotOnTop},
};

} // namespace

std::span<const Picture> pictureTable()
{
    return kPictures;
}
