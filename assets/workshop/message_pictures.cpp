// The message windows' backgrounds.

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

// Near-white paper with a faint ruling, the same for every message window,
// exactly the size of the window's client area.
QImage paintMessagePaper(int width, int height)
{
    return paintRuledPaper(
        {QSize(width, height), QColor(0xFC, 0xFC, 0xFC), QColor(0xF0, 0xF0, 0xF0), 3, 4});
}

// Each background passes the painter the same size that its row in the table below declares, so a
// change to one size must be made in both places.
QImage paintMsgBackground()
{
    // Every message background goes through paintMessagePaper, so all five share one paper colour
    // and ruling and differ only in size.
    return paintMessagePaper(264, 98);
}

QImage paintMsgmidBackground()
{
    return paintMessagePaper(369, 227);
}

QImage paintMsgmid2Background()
{
    return paintMessagePaper(276, 169);
}

QImage paintMsgbigBackground()
{
    return paintMessagePaper(465, 263);
}

QImage paintMsgpicBackground()
{
    return paintMessagePaper(415, 275);
}

// Each row gives a resource path, the picture's size, the format, the painting function and where
// the file goes. The size repeats the one the painter draws.
const PictureRows rows = {
    {"msg_background.pixels", {264, 98}, Format::Jpeg, paintMsgBackground, Destination::Resource},
    {"msgmid_background.pixels",
     {369, 227},
     Format::Jpeg,
     paintMsgmidBackground,
     Destination::Resource},
    {"msgmid2_background.pixels",
     {276, 169},
     Format::Jpeg,
     paintMsgmid2Background,
     Destination::Resource},
    {"msgbig_background.pixels",
     {465, 263},
     Format::Jpeg,
     paintMsgbigBackground,
     Destination::Resource},
    {"msgpic_background.pixels",
     {415, 275},
     Format::Jpeg,
     paintMsgpicBackground,
     Destination::Resource},
};

} // namespace
