#pragma once

#include <optional>

#include <QString>

#include "shell/notice.h"

class WindowRegistry;

// How the windows fill and show a message window: the designed property
// writes in their order, then the showing. Each call that brings content first
// puts the window's layout back to its design, so the content stands as in a
// window made for it, whatever an earlier caller left there, shown or not. A
// window that is already open modeless and is asked for a modal showing takes
// the new content and becomes modal (Form::showModal), so no caller's text is
// lost.
namespace messages {

enum class Showing { Modal, Modeless };

// Where msg's label goes; what is not given stays as it is.
struct MsgPlace {
    std::optional<float> top;
    std::optional<float> left;
    std::optional<float> width;
};

// msg: Label1's Top, Left, Width, then its Caption; always modal.
void showInMsg(WindowRegistry& registry, const QString& text, const MsgPlace& place = {});
// The places and the caption of showInMsg, without showing the window.
void fillMsg(WindowRegistry& registry, const QString& text, const MsgPlace& place);
// fillMsg for a notice made ready before anything shows it: a msg on screen
// keeps the words another window is showing in it.
void fillMsgUnlessShown(WindowRegistry& registry, const QString& text, const MsgPlace& place);
// A notice in msg, modal, its label where the notice says.
void showNotice(WindowRegistry& registry, const Notice& notice);

// msgmid: msga's Caption, without showing; the scorings fill it before they
// tidy up, and the window shows it afterwards.
void fillMsgmid(WindowRegistry& registry, const QString& text);
// msgmid shown modal with whatever it holds.
void showMsgmid(WindowRegistry& registry);
// Both of the above.
void showInMsgmid(WindowRegistry& registry, const QString& text);

// What a caller of msgmid2 places before the text: msga's Top and Height, and
// the OK button's Top.
struct Msgmid2Place {
    std::optional<float> top;
    std::optional<float> height;
    std::optional<float> okTop;
};

// msgmid2's msga at the Top given, on a transparent background, for a text
// that comes later; the window is made hidden if it does not exist and is not
// shown. A window already open is left as it is.
void placeMsgmid2Text(WindowRegistry& registry, float top);

// msgmid2: msga's Top and Height, its Caption, OK's Top, then shown.
void showInMsgmid2(WindowRegistry& registry, const QString& text, const Msgmid2Place& place = {},
                   Showing showing = Showing::Modal);

// msgbig: La2's Text; when a height is given, pp2's Height, then La2's; the
// bar laid out for that content; then shown. The text opens at its top, also
// in a window that is already open.
void showInMsgbig(WindowRegistry& registry, const QString& text, std::optional<float> height,
                  Showing showing);

// What a caller of msgpic places before the picture: Image1's and OK's Top.
struct MsgpicPlace {
    std::optional<float> imageTop;
    std::optional<float> okTop;
};

// msgpic: the places, then the picture file into Image1, then shown modal.
// A picture that cannot be loaded shows nothing and gives false.
bool showInMsgpic(WindowRegistry& registry, const QString& picturePath, const MsgpicPlace& place);

} // namespace messages
