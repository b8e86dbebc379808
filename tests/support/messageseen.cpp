/*
 * Reads a shown message window into a MessageSeen and arranges for a test to catch, read and close
 * the next modal window. readMessage tells the windows apart by qobject_cast and copies the text
 * control's text, place, font size and layout checks. whenMessageShown hooks that reading into
 * whenModalShown's poll, and expectModal wraps one step in it. The hook must be armed before the
 * step, since a step that shows a modal blocks in its nested loop until the hook closes the
 * window.
 */
#include "tests/support/messageseen.h"

#include <gtest/gtest.h>

#include "controls/robutton.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "tests/support/linebreaks.h"
#include "tests/support/modalwindows.h"
#include "tests/support/textfit.h"

namespace {

// A label's text is seen down to the OK button where the caller has placed
// the two so that they overlap; msgbig's text is seen by scrolling its box.
template <class Box>
void readText(MessageSeen& seen, const Box* holder, const QString& text,
              const QWidget* cover = nullptr)
{
    seen.text = text;
    // The label windows pass their OK button as the cover, so lines hidden under it count as cut;
    // msgbig passes none.
    seen.linesCut = linesCut(*holder, cover);
    seen.forbiddenBreaks = forbiddenLineBreaks(holder->layout().lines());
    seen.left = holder->Left();
    seen.top = holder->Top();
    seen.width = holder->Width();
    seen.height = holder->Height();
    seen.pixelSize = holder->font().pixelSize();
}

} // namespace

MessageSeen readMessage(const QWidget* window)
{
    MessageSeen seen;
    seen.window = window->objectName();
    // Only the first matching class is read; a window of none of these classes leaves the text
    // fields empty.
    if (const auto* msg = qobject_cast<const Msg*>(window)) {
        readText(seen, msg->Label1, msg->Label1->Caption(), msg->ROButton1);
    } else if (const auto* msgmid = qobject_cast<const Msgmid*>(window)) {
        readText(seen, msgmid->msga, msgmid->msga->Caption(), msgmid->ROButton1);
    } else if (const auto* msgmid2 = qobject_cast<const Msgmid2*>(window)) {
        readText(seen, msgmid2->msga, msgmid2->msga->Caption(), msgmid2->ROButton1);
    } else if (const auto* msgbig = qobject_cast<const Msgbig*>(window)) {
        readText(seen, msgbig->La2, msgbig->La2->Text());
        seen.panelHeight = msgbig->pp2->Height();
        seen.barVisible = msgbig->VScroll2->isVisibleTo(msgbig);
        seen.barLeft = msgbig->VScroll2->Left();
        seen.barHeight = msgbig->VScroll2->Height();
        seen.thumb = msgbig->VScroll2->ThumbPercent();
    } else if (const auto* msgpic = qobject_cast<const Msgpic*>(window)) {
        seen.imageTop = msgpic->Image1->Top();
    }
    // Set for any MessageWindow, whichever branch ran above.
    if (const auto* message = qobject_cast<const MessageWindow*>(window))
        seen.okTop = message->ROButton1->Top();
    return seen;
}

void whenMessageShown(std::optional<MessageSeen>& seen, std::function<void(QWidget*)> whileUp,
                      int timeoutMs)
{
    whenModalShown(
        [&seen, whileUp = std::move(whileUp)](QWidget* modal) {
            if (whileUp)
                whileUp(modal);
            // Read after whileUp so that its changes show, and before the window closes.
            seen = readMessage(modal);
            if (auto* message = qobject_cast<MessageWindow*>(modal))
                emit message->ROButton1->Click();
            else
                modal->hide();
        },
        timeoutMs);
}

MessageSeen expectModal(const std::function<void()>& step, std::function<void(QWidget*)> whileUp)
{
    std::optional<MessageSeen> seen;
    whenMessageShown(seen, std::move(whileUp));
    step();
    // seen is filled only by the poll inside the step's modal wait; without a modal the result is
    // a default MessageSeen.
    EXPECT_TRUE(seen) << "no message window showed";
    return seen.value_or(MessageSeen{});
}
