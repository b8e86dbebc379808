/*
 * Fills and shows the message windows on behalf of other windows. Each function gets its window
 * from the registry and returns quietly if the registry gives none. Functions that bring content
 * first restore the design layout, then apply only the places the caller gave, in the order the
 * header lists, then write the text, and show last.
 */
#include "shell/messagecalls.h"

#include "controls/robutton.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "shell/windowregistry.h"

namespace messages {

namespace {

void show(Form& window, Showing showing)
{
    // Any value other than Modal gives a modeless showing.
    if (showing == Showing::Modal)
        window.showModal();
    else
        window.Show();
}

} // namespace

void fillMsg(WindowRegistry& registry, const QString& text, const MsgPlace& place)
{
    auto* msg = registry.window<Msg>();
    if (!msg)
        return;
    // The design layout comes first so that a place the caller leaves out comes from the design
    // and not from the previous caller.
    msg->restoreDesignLayout();
    if (place.top)
        msg->Label1->setTop(*place.top);
    if (place.left)
        msg->Label1->setLeft(*place.left);
    if (place.width)
        msg->Label1->setWidth(*place.width);
    msg->Label1->setCaption(text);
}

void fillMsgUnlessShown(WindowRegistry& registry, const QString& text, const MsgPlace& place)
{
    // Only a msg that is visible keeps its words; an absent or hidden one is filled as usual.
    if (const Form* shown = registry.existing(Msg::Name.toString()); shown && shown->isVisible())
        return;
    fillMsg(registry, text, place);
}

void showInMsg(WindowRegistry& registry, const QString& text, const MsgPlace& place)
{
    // fillMsg has already returned quietly if there is no window, so the second lookup guards the
    // showing in the same way.
    fillMsg(registry, text, place);
    if (auto* msg = registry.window<Msg>())
        msg->showModal();
}

void showNotice(WindowRegistry& registry, const Notice& notice)
{
    // A notice gives no width, so the label keeps its design width after the restore.
    showInMsg(registry, notice.text, {notice.top, notice.left, std::nullopt});
}

void fillMsgmid(WindowRegistry& registry, const QString& text)
{
    if (auto* msgmid = registry.window<Msgmid>()) {
        msgmid->restoreDesignLayout();
        msgmid->msga->setCaption(text);
    }
}

void showMsgmid(WindowRegistry& registry)
{
    if (auto* msgmid = registry.window<Msgmid>())
        msgmid->showModal();
}

void showInMsgmid(WindowRegistry& registry, const QString& text)
{
    fillMsgmid(registry, text);
    showMsgmid(registry);
}

void placeMsgmid2Text(WindowRegistry& registry, float top)
{
    auto* msgmid2 = registry.window<Msgmid2>();
    // An answer the user is reading keeps its place until new content comes.
    if (!msgmid2 || msgmid2->isVisible())
        return;
    // This does not restore the design layout, so whatever else an earlier caller placed stays
    // until content comes.
    msgmid2->msga->setTop(top);
    msgmid2->msga->setBackStyle(Label::BackStyle::Transparent);
}

void showInMsgmid2(WindowRegistry& registry, const QString& text, const Msgmid2Place& place,
                   Showing showing)
{
    auto* msgmid2 = registry.window<Msgmid2>();
    if (!msgmid2)
        return;
    msgmid2->restoreDesignLayout();
    if (place.top)
        msgmid2->msga->setTop(*place.top);
    if (place.height)
        msgmid2->msga->setHeight(*place.height);
    msgmid2->msga->setCaption(text);
    if (place.okTop)
        msgmid2->ROButton1->setTop(*place.okTop);
    show(*msgmid2, showing);
}

void showInMsgbig(WindowRegistry& registry, const QString& text, std::optional<float> height,
                  Showing showing)
{
    auto* msgbig = registry.window<Msgbig>();
    if (!msgbig)
        return;
    msgbig->restoreDesignLayout();
    // The text goes in before the heights and the bar fit, because the fit is worked out from the
    // content as it then stands.
    msgbig->La2->setText(text);
    if (height) {
        // The panel gets its height before the text box inside it, the order the header gives.
        msgbig->pp2->setHeight(*height);
        msgbig->La2->setHeight(*height);
    }
    // This runs after the text and heights are set, so the bar's range matches what the panel now
    // holds.
    msgbig->viewer.FitScrollBarToContent();
    show(*msgbig, showing);
}

bool showInMsgpic(WindowRegistry& registry, const QString& picturePath, const MsgpicPlace& place)
{
    auto* msgpic = registry.window<Msgpic>();
    if (!msgpic)
        return false;
    msgpic->restoreDesignLayout();
    if (place.okTop)
        msgpic->ROButton1->setTop(*place.okTop);
    if (place.imageTop)
        msgpic->Image1->setTop(*place.imageTop);
    // The picture is loaded after the places. If loading fails, the window has already been made
    // and laid out but is never shown.
    if (!LoadPictureFile(picturePath, *msgpic->Image1))
        return false;
    msgpic->showModal();
    return true;
}

} // namespace messages
