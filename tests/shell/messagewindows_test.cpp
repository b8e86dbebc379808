#include "shell/pictures.h"
#include "shell/messagewindow.h"

#include <functional>

#include <QApplication>
#include <QFile>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "bloodtype/bla.h"
#include "bloodtype/blmix.h"
#include "controls/robutton.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "platform/vscroll.h"
#include "shell/messagecalls.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "starprofiles/profiletexts.h"
#include "starprofiles/stcha.h"
#include "tests/support/clicks.h"
#include "tests/support/messageseen.h"
#include "tests/support/modalwindows.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

class MessageWindows : public ProgramWindowsTest {
protected:
    MessageWindow* message(const QString& name) { return window<MessageWindow>(name); }

    static void ok(MessageWindow* w) { click(w->ROButton1); }

    static void show(Form* w)
    {
        w->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // A press at a point of the window, delivered to whatever lies there, then
    // a move of the pointer with the button held: how far the window went.
    static QPoint dragFrom(Form* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint start = w->pos();
        QCursor::setPos(w->mapToGlobal(at));
        QTest::mousePress(w->windowHandle(), button, {}, at);
        const QPoint to = at + QPoint(20, 10);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w->mapToGlobal(to)), Qt::NoButton,
                         button, {});
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, button, {}, to);
        return w->pos() - start;
    }

    static QPoint centreOf(const QWidget* control)
    {
        return control->mapTo(control->window(), control->rect().center());
    }
};

// Where the pixels of a colour lie in a picture.
QRect extentOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(MessageWindows, EachIsMadeFromItsDesignWhenFirstTouched)
{
    const struct {
        const char* name;
        float width, height;
        const char* caption;
        float okLeft, okTop, okWidth, okHeight;
    } designs[] = {
        {"msg", 3960, 1470, "", 1320, 1100, 1215, 255},
        {"msgmid", 5535, 3405, "The Kerrowin Message", 2160, 3000, 1095, 315},
        {"msgmid2", 4140, 2535, "The Kerrowin Message", 1560, 2160, 975, 225},
        {"msgbig", 6975, 3945, "请客观对待分析结果", 2760, 3480, 1455, 345},
        {"msgpic", 6225, 4125, "The Kerrowin Message", 2640, 3720, 1095, 345},
    };
    for (const auto& d : designs) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(windows().existing(d.name), nullptr);
        MessageWindow* w = message(d.name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->objectName(), d.name);
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FLOAT_EQ(w->Width(), d.width);
        EXPECT_FLOAT_EQ(w->Height(), d.height);
        EXPECT_EQ(w->Caption(), QString::fromUtf8(d.caption));
        // The background fills the client area.
        EXPECT_EQ(w->Picture().size(), w->size());
        EXPECT_EQ(w->ROButton1->Caption(), "确定");
        EXPECT_EQ(w->ROButton1->Font().pixelSize(), 12);
        EXPECT_FLOAT_EQ(w->ROButton1->Left(), d.okLeft);
        EXPECT_FLOAT_EQ(w->ROButton1->Top(), d.okTop);
        EXPECT_FLOAT_EQ(w->ROButton1->Width(), d.okWidth);
        EXPECT_FLOAT_EQ(w->ROButton1->Height(), d.okHeight);
    }

    const struct {
        const char* window;
        const char* control;
        const char* container;
        float left, top, width, height;
    } controls[] = {
        {"msg", "Label1", "msg", 360, 360, 3375, 735},
        {"msgmid", "msga", "msgmid", 90, 270, 5370, 2700},
        {"msgmid", "Label1", "msgmid", 4680, 50, 720, 180},
        {"msgmid2", "msga", "msgmid2", 75, 240, 3975, 1845},
        {"msgmid2", "Label1", "msgmid2", 3360, 50, 720, 180},
        {"msgbig", "Picture1", "msgbig", 240, 360, 6435, 2940},
        {"msgbig", "pp2", "Picture1", 0, 0, 6090, 2940},
        {"msgbig", "La2", "pp2", 0, 0, 6090, 2940},
        {"msgbig", "VScroll2", "Picture1", 6120, 0, 255, 2895},
        {"msgpic", "Image1", "msgpic", 360, 360, 5535, 3255},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control);
        auto* control = message(c.window)->findChild<Control*>(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), c.container);
        EXPECT_FLOAT_EQ(control->Left(), c.left);
        EXPECT_FLOAT_EQ(control->Top(), c.top);
        EXPECT_FLOAT_EQ(control->Width(), c.width);
        EXPECT_FLOAT_EQ(control->Height(), c.height);
    }

    auto* msgmid = window<Msgmid>("msgmid");
    auto* msgmid2 = window<Msgmid2>("msgmid2");
    for (Label* shrink : {msgmid->Label1, msgmid2->Label1})
        EXPECT_EQ(shrink->Caption(), "字体缩小");
    for (Label* text : {window<Msg>("msg")->Label1, msgmid->msga, msgmid2->msga}) {
        EXPECT_EQ(text->Caption(), "");
        EXPECT_EQ(text->backStyle(), Label::BackStyle::Transparent);
        EXPECT_EQ(text->font().pixelSize(), 12);
    }
    EXPECT_EQ(msgmid2->msga->ForeColor(), colors::WindowText);
    auto* msgbig = window<Msgbig>("msgbig");
    EXPECT_EQ(msgbig->Picture1->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(msgbig->pp2->BackColor(), 0xC0E0FFu);
    EXPECT_FALSE(msgbig->pp2->isEnabled());
    EXPECT_EQ(msgbig->La2->BackColor(), 0xFFFFFFu);
    EXPECT_TRUE(msgbig->La2->MultiLine());
    EXPECT_TRUE(window<Msgpic>("msgpic")->Image1->Picture().isNull());
}

TEST_F(MessageWindows, TheCaptionIsPaintedInTwoTonesIntoTheBackground)
{
    const QRgb ink = qRgb(0x1F, 0x60, 0xA9);
    const QRgb shadow = qRgb(0x97, 0xA9, 0xC1);
    const struct {
        const char* name;
        int y0; // pixels
    } cases[] = {{"msgmid", 1}, {"msgmid2", 1}, {"msgbig", 7}, {"msgpic", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageWindow* w = message(c.name);
        const QImage picture = w->Picture().toImage();
        const QRect inked = extentOf(picture, ink);
        const QRect shaded = extentOf(picture, shadow);
        ASSERT_FALSE(inked.isEmpty());
        ASSERT_FALSE(shaded.isEmpty());
        // At the top left, as wide as the caption, the pale copy one pixel higher.
        EXPECT_NEAR(inked.left(), 13, 2);
        EXPECT_NEAR(inked.width(), QFontMetrics(w->font()).horizontalAdvance(w->Caption()), 3);
        EXPECT_GE(inked.top(), c.y0);
        EXPECT_LE(inked.bottom(), c.y0 + 1 + 12);
        EXPECT_EQ(shaded.top(), inked.top() - 1);

        // Drawn once, it is there from the first showing on.
        show(w);
        const QImage shown = w->grab().toImage();
        EXPECT_EQ(shown.pixel(inked.topLeft()) & 0xFFFFFF,
                  picture.pixel(inked.topLeft()) & 0xFFFFFF);
        EXPECT_EQ(extentOf(shown, ink), inked);
        w->Hide();
    }
    // msg has no caption and so no title: its background is the plain paper.
    EXPECT_EQ(message("msg")->Picture().toImage(),
              CompiledInPicture(pictures::MsgBackground)
                  .toImage()
                  .convertToFormat(message("msg")->Picture().toImage().format()));
}

TEST_F(MessageWindows, AModalCallerGoesOnOnlyAfterOk)
{
    auto* msgmid = window<Msgmid>("msgmid");
    msgmid->msga->setCaption("您的气质类型是：多血质");
    QStringList steps;
    whenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, msgmid);
        steps << "shown";
        ok(msgmid);
        steps << "ok";
    });
    msgmid->showModal();
    steps << "caller goes on";
    EXPECT_EQ(steps, (QStringList{"shown", "ok", "caller goes on"}));

    QPointer<Msgmid> gone(msgmid);
    EXPECT_EQ(windows().existing("msgmid"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(MessageWindows, TheNextUseStartsFromTheDesignAgain)
{
    auto* msg = window<Msg>("msg");
    msg->Label1->setCaption("数据丢失！");
    msg->Label1->Move(120, 480);
    msg->Label1->setWidth(2000);
    whenModalShown([&](QWidget*) { ok(msg); });
    msg->showModal();

    // Before the old window's deletion has come round.
    auto* again = window<Msg>("msg");
    EXPECT_NE(again, msg);
    EXPECT_EQ(windows().creations("msg"), 2);
    EXPECT_EQ(again->Label1->Caption(), "");
    EXPECT_FLOAT_EQ(again->Label1->Left(), 360);
    EXPECT_FLOAT_EQ(again->Label1->Top(), 360);
    EXPECT_FLOAT_EQ(again->Label1->Width(), 3375);
}

TEST_F(MessageWindows, ShrinkingTheFontHoldsUntilOk)
{
    for (const char* name : {"msgmid", "msgmid2"}) {
        SCOPED_TRACE(name);
        MessageWindow* w = message(name);
        auto* shrink = w->findChild<Label*>("Label1");
        auto* text = w->findChild<Label*>("msga");
        text->setCaption("O 型血的人");
        show(w);
        const QPoint onShrink = centreOf(shrink);

        // Any button shrinks; only the left one drags as well.
        EXPECT_EQ(dragFrom(w, onShrink, Qt::RightButton), QPoint(0, 0));
        EXPECT_EQ(text->font().pixelSize(), 11);
        EXPECT_EQ(text->font().family(), "宋体");
        EXPECT_EQ(dragFrom(w, onShrink, Qt::LeftButton), QPoint(20, 10));
        EXPECT_EQ(text->font().pixelSize(), 11);

        ok(w);
        EXPECT_EQ(message(name)->findChild<Label*>("msga")->font().pixelSize(), 12);
    }
}

TEST_F(MessageWindows, DraggedByTheirBackgroundAndTextsButNotByTheViewer)
{
    const struct {
        const char* window;
        const char* control; // none: the background
        Qt::MouseButton button;
        bool drags;
    } cases[] = {
        {"msg", nullptr, Qt::LeftButton, true},        {"msg", nullptr, Qt::RightButton, false},
        {"msg", "Label1", Qt::LeftButton, true},       {"msgmid", "msga", Qt::LeftButton, true},
        {"msgmid2", "msga", Qt::LeftButton, true},     {"msgpic", "Image1", Qt::LeftButton, true},
        {"msgbig", nullptr, Qt::LeftButton, true},     {"msgbig", "La2", Qt::LeftButton, false},
        {"msgbig", "Picture1", Qt::LeftButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "background"));
        MessageWindow* w = message(c.window);
        show(w);
        const QPoint at = c.control ? centreOf(w->findChild<QWidget*>(c.control)) : QPoint(4, 4);
        EXPECT_EQ(dragFrom(w, at, c.button), c.drags ? QPoint(20, 10) : QPoint(0, 0));
        w->Hide();
    }
}

TEST_F(MessageWindows, OpenCentredOnTheScreenOrOnTheCallingWindow)
{
    Form* caller = windows().window("stcha");
    caller->Move(750, 900);
    show(caller);
    caller->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(caller));
    const QPoint screenCentre = caller->screen()->geometry().center();
    const struct {
        const char* name;
        bool onCaller;
    } cases[] = {
        {"msgmid", true}, {"msgmid2", true}, {"msgpic", true}, {"msg", false}, {"msgbig", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageWindow* w = message(c.name);
        show(w);
        const QPoint centre = w->frameGeometry().center();
        const QPoint wanted = c.onCaller ? caller->frameGeometry().center() : screenCentre;
        EXPECT_LE((centre - wanted).manhattanLength(), 2);
        ok(w);
        caller->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(caller));
    }
}

// A message open modeless in front of the calling window (the profile's
// long text, a blood-type weakness list) is not the caller: without a
// window manager it stays the active window, yet the next message opens on
// the window whose handler asked for it. A caller that has hidden itself
// leaves the screen's centre.
TEST_F(MessageWindows, OpenOnTheCallingWindowNotOnAMessageInFront)
{
    Form* caller = windows().window("stcha");
    caller->Move(750, 900);
    show(caller);
    const struct {
        const char* inFront;
        const char* name;
    } cases[] = {
        {"msgbig", "msgmid2"}, {"msgbig", "msgmid"},  {"msgbig", "msgpic"},
        {"msgmid2", "msgmid"}, {"msgmid2", "msgpic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inFront) + " in front of " + c.name);
        MessageWindow* inFront = message(c.inFront);
        show(inFront);
        ASSERT_TRUE(QTest::qWaitForWindowActive(inFront));
        MessageWindow* w = message(c.name);
        show(w);
        EXPECT_LE(
            (w->frameGeometry().center() - caller->frameGeometry().center()).manhattanLength(), 2);
        ok(w);
        ok(inFront);
    }

    caller->Hide();
    MessageWindow* w = message("msgmid2");
    show(w);
    EXPECT_LE((w->frameGeometry().center() - w->screen()->geometry().center()).manhattanLength(),
              2);
}

TEST_F(MessageWindows, AnOpenModelessWindowAskedToShowModalTakesTheNewContent)
{
    // The blood-type answers leave msgmid2 open while the user reads on.
    messages::showInMsgmid2(windows(), "第一个回答", {}, messages::Showing::Modeless);
    auto* msgmid2 = window<Msgmid2>("msgmid2");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(msgmid2));
    const QPoint moved = msgmid2->pos() + QPoint(20, 10);
    msgmid2->move(moved);

    // A later caller fills the open window again and asks for it modal.
    QString shownText;
    bool wasModal = false;
    whenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, msgmid2);
        shownText = msgmid2->msga->Caption();
        wasModal = msgmid2->isShowingModal();
        EXPECT_EQ(msgmid2->pos(), moved);
        ok(msgmid2);
    });
    messages::showInMsgmid2(windows(), "第二个回答", {600, 1000, 2200});
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shownText, "第二个回答");
    EXPECT_EQ(windows().creations("msgmid2"), 1);
    EXPECT_EQ(windows().existing("msgmid2"), nullptr);
}

TEST_F(MessageWindows, CallsPlaceTheirControlsBeforeShowing)
{
    MessageSeen seen = expectModal([this] {
        messages::showInMsg(windows(), "数据丢失！", {480, 1360, std::nullopt});
    });
    EXPECT_EQ(seen.window, "msg");
    EXPECT_FLOAT_EQ(seen.top, 480);
    EXPECT_FLOAT_EQ(seen.left, 1360);
    EXPECT_FLOAT_EQ(seen.width, 3375); // the design's, untouched
    EXPECT_EQ(seen.text, "数据丢失！");

    seen = expectModal([this] {
        messages::showInMsgmid2(windows(), "\r\nA型与B型", {600, 1000, std::nullopt});
    });
    EXPECT_EQ(seen.window, "msgmid2");
    EXPECT_FLOAT_EQ(seen.top, 600);
    EXPECT_FLOAT_EQ(seen.height, 1000);
    EXPECT_FLOAT_EQ(seen.okTop, 2160); // the design's, untouched
    EXPECT_EQ(seen.text, "\r\nA型与B型");
}

TEST_F(MessageWindows, MsgbigScrollsWhatItsCallerFitted)
{
    // The star-sign profiles: modeless, at their fixed height.
    const QString text = QString("白羊座的人热情冲动。\r\n").repeated(40);
    messages::showInMsgbig(windows(), text, 4500, messages::Showing::Modeless);
    auto* msgbig = window<Msgbig>("msgbig");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(msgbig));
    EXPECT_TRUE(msgbig->VScroll2->isVisible());
    EXPECT_FLOAT_EQ(msgbig->VScroll2->Left(), 6165);
    EXPECT_FLOAT_EQ(msgbig->VScroll2->Height(), 2903);
    EXPECT_EQ(msgbig->VScroll2->ThumbPercent(), "65.33334");
    msgbig->VScroll2->setScrollValue(100);
    EXPECT_FLOAT_EQ(msgbig->pp2->Top(), -1560);

    // A second text in the open window opens at its top.
    messages::showInMsgbig(windows(), "\r\n金牛座", 4500, messages::Showing::Modeless);
    EXPECT_EQ(window<Msgbig>("msgbig"), msgbig);
    EXPECT_EQ(msgbig->La2->Text(), "\r\n金牛座");
    EXPECT_FLOAT_EQ(msgbig->pp2->Top(), 0);
    EXPECT_EQ(msgbig->VScroll2->ScrollValue(), 0);
    ok(msgbig);

    // The pair grid: its own height, shown modal.
    float thumbLeft = 0;
    QString thumb;
    whenModalShown([&](QWidget* modal) {
        auto* w = qobject_cast<Msgbig*>(modal);
        ASSERT_NE(w, nullptr);
        thumb = w->VScroll2->ThumbPercent();
        thumbLeft = w->VScroll2->Left();
        ok(w);
    });
    messages::showInMsgbig(windows(), text, 6000, messages::Showing::Modal);
    EXPECT_EQ(thumb, "49");
    EXPECT_FLOAT_EQ(thumbLeft, 6165);
}

namespace {

// The windows that call message windows, and how each leaves one behind for
// the next caller.
class MessageWindowReuse : public MessageWindows {
protected:
    MessageWindowReuse()
    {
        // Of question 1's pictures only A's: the B answer fails.
        folder.copyFromBuild("/images/flower.jpg");
        QFile::copy(folder.path("/images/flower.jpg"), folder.path("/data/b11.rar"));
    }

    void store(const QByteArray& type) { folder.write("/config/blopt.dat", type); }

    // The calling window in front, alone, as navigation leaves it.
    template <class T> T* bringUp(const char* name)
    {
        for (const char* other : {"main", "bla", "blmix", "stcha"}) {
            if (Form* shown = windows().existing(other); shown && shown->isVisible())
                shown->Hide();
        }
        T* w = window<T>(name);
        show(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    // bla's option of that name, chosen.
    void pick(const char* option)
    {
        emit bringUp<Bla>("bla")->option(QString::fromLatin1(option))->Click();
    }

    // blmix's cell in that section.
    void cell(int section, int index)
    {
        auto* blmix = bringUp<Blmix>("blmix");
        emit blmix->sectionButtons[std::size_t(section - 1)]->Click();
        emit blmix->ch[std::size_t(index)]->Click();
    }

    // The first profile cell that uses the window.
    void profile(starprofiles::Window kind)
    {
        auto* stcha = bringUp<Stcha>("stcha");
        for (std::size_t s = 0; s < Stcha::signTable().size(); ++s) {
            for (int k = 0; k < starprofiles::TopicCount; ++k) {
                if (starprofiles::profileWindow(k, Stcha::signTable()[s].name.toString()) == kind) {
                    emit stcha->signLabels[s]->Click();
                    emit stcha->starFlowers[std::size_t(k)]->Click();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no profile uses that window";
    }

    // Every message window gone, as OK leaves it.
    void closeMessages()
    {
        for (const char* name : {"msg", "msgmid", "msgmid2", "msgbig", "msgpic"}) {
            if (auto* w = qobject_cast<MessageWindow*>(windows().existing(name)))
                emit w->ROButton1->Click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// What the reader sees of a message window: where it stands and, for every
// control in it, its place, whether it shows, how long its text is, and the
// bar's value and thumb.
QStringList layoutOf(const QWidget* w)
{
    QStringList seen{QStringLiteral("window %1,%2 %3x%4")
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())};
    for (const Control* c : w->findChildren<const Control*>()) {
        QString line = QStringLiteral("%1 %2,%3 %4x%5 %6")
                           .arg(c->objectName())
                           .arg(double(c->Left()))
                           .arg(double(c->Top()))
                           .arg(double(c->Width()))
                           .arg(double(c->Height()))
                           .arg(c->isVisibleTo(w) ? "shown" : "hidden");
        if (const auto* label = qobject_cast<const Label*>(c))
            line += QStringLiteral(" text %1").arg(label->Caption().size());
        if (const auto* box = qobject_cast<const TextBox*>(c))
            line += QStringLiteral(" text %1").arg(box->Text().size());
        if (const auto* bar = qobject_cast<const VScroll*>(c))
            line += QStringLiteral(" value %1 thumb %2")
                        .arg(bar->ScrollValue())
                        .arg(bar->ThumbPercent());
        seen << line;
    }
    return seen;
}

} // namespace

// A message window that takes new content, open or left behind by another
// caller, shows it as a window made for it would: every caller's text
// against the same text in a fresh window.
TEST_F(MessageWindowReuse, AWindowLeftByAnotherCallerShowsTheNextTextAsAFreshOne)
{
    using starprofiles::Window;
    struct Caller {
        const char* name;
        const char* window;
        bool modal;
        std::function<void()> fill;
    };
    const Caller callers[] = {
        {"bla 生活观 A", "msgmid2", true, [&] { pick("oa"); }},
        {"bla 缺点 B", "msgmid2", false, [&] { pick("oeb"); }},
        {"bla 人格发展 B", "msgmid2", true,
         [&] {
             store(" 2 \r\n");
             pick("Option1");
         }},
        {"bla 性格特征 AB", "msgmid2", true,
         [&] {
             store(" 3 \r\n");
             pick("Option2");
         }},
        {"bla 女性测试 B/A", "msgmid2", true,
         [&] {
             store(" 2 \r\n");
             pick("Option17");
         }},
        {"blmix 泛论 AB/AB", "msgmid2", true, [&] { cell(1, 7); }},
        {"blmix 泛论 AB/O", "msgmid2", true, [&] { cell(1, 8); }},
        {"stcha msgmid2", "msgmid2", true, [&] { profile(Window::Msgmid2); }},
        {"blmix 情人 B/A", "msgbig", true, [&] { cell(2, 1); }},
        {"blmix 夫妻 A/A", "msgbig", true, [&] { cell(3, 0); }},
        {"stcha msgbig", "msgbig", false, [&] { profile(Window::Msgbig); }},
        {"bla 金钱观 A", "msg", true, [&] { pick("oaa"); }},
        {"bla 个性表现 B", "msg", true,
         [&] {
             store(" 2 \r\n");
             pick("Option3");
         }},
        {"stcha msg", "msg", true, [&] { profile(Window::Msg); }},
        {"stcha msgmid", "msgmid", true, [&] { profile(Window::Msgmid); }},
        {"bla 女性测试 picture A", "msgpic", true, [&] { pick("Option9"); }},
    };

    struct Leaver {
        const char* name;
        const char* window;
        std::function<void()> leave;
    };
    const auto shownModeless = [&](const char* name) { window<MessageWindow>(name)->Show(); };
    const Leaver leavers[] = {
        {"bla 缺点 A, open", "msgmid2", [&] { pick("oea"); }},
        {"stcha's flower without a sign", "msgmid2",
         [&] {
             bringUp<Stcha>("stcha")->back();
             emit window<Stcha>("stcha")->starFlowers[0]->Click();
         }},
        {"bla 女性测试 with its stored type lost", "msgmid2",
         [&] {
             QFile::remove(folder.path("/config/blopt.dat"));
             whenModalShown([](QWidget* notice) { ok(static_cast<MessageWindow*>(notice)); });
             pick("Option20");
         }},
        {"bla 女性测试 with 7 stored", "msgmid2",
         [&] {
             store("7\r\n");
             pick("Option18");
         }},
        {"stcha msgbig, open, read to its end", "msgbig",
         [&] {
             profile(Window::Msgbig);
             window<Msgbig>("msgbig")->VScroll2->setScrollValue(100);
         }},
        {"bla's lost stored type", "msg",
         [&] {
             QFile::remove(folder.path("/config/blopt.dat"));
             bringUp<Bla>("bla")->bloodoption();
         }},
        {"bla's lost stored type, open", "msg",
         [&] {
             QFile::remove(folder.path("/config/blopt.dat"));
             bringUp<Bla>("bla")->bloodoption();
             shownModeless("msg");
         }},
        {"bla 个性表现 with 7 stored", "msg",
         [&] {
             store("7\r\n");
             pick("Option3");
         }},
        {"a result, open", "msgmid",
         [&] {
             messages::fillMsgmid(windows(), "您的气质类型是：多血质");
             shownModeless("msgmid");
         }},
        {"bla 女性测试 picture B, lost", "msgpic",
         [&] {
             whenModalShown([](QWidget* notice) { ok(static_cast<MessageWindow*>(notice)); });
             pick("Option10");
         }},
        {"bla 女性测试 picture B, lost, open", "msgpic",
         [&] {
             whenModalShown([](QWidget* notice) { ok(static_cast<MessageWindow*>(notice)); });
             pick("Option10");
             shownModeless("msgpic");
         }},
    };

    const auto layoutFrom = [&](const Caller& caller) {
        QStringList seen;
        if (caller.modal) {
            whenModalShown([&](QWidget* modal) {
                EXPECT_EQ(modal->objectName(), caller.window);
                seen = layoutOf(modal);
                ok(static_cast<MessageWindow*>(modal));
            });
            caller.fill();
        } else {
            caller.fill();
            if (const QWidget* w = windows().existing(caller.window))
                seen = layoutOf(w);
        }
        closeMessages();
        return seen;
    };

    for (const Caller& caller : callers) {
        const QStringList fresh = layoutFrom(caller);
        ASSERT_FALSE(fresh.isEmpty()) << caller.name;
        for (const Leaver& leaver : leavers) {
            if (qstrcmp(leaver.window, caller.window) != 0)
                continue;
            SCOPED_TRACE(std::string(leaver.name) + ", then " + caller.name);
            leaver.leave();
            EXPECT_EQ(layoutFrom(caller), fresh);
        }
    }
}

// A notice made ready before anything shows it (blood type's lost stored
// type) takes msg whether or not it is made yet, but never the words of a
// msg another window is showing right now.
TEST_F(MessageWindows, ANoticeMadeReadyLeavesAMsgOnScreenAsItIs)
{
    const QString notice = "数据丢失，未载入完整。正在进行初始化……";
    const auto expectMsg = [&](const QString& text, float left) {
        const auto* msg = qobject_cast<const Msg*>(windows().existing("msg"));
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->Label1->Caption(), text);
        EXPECT_FLOAT_EQ(msg->Label1->Top(), 480);
        EXPECT_FLOAT_EQ(msg->Label1->Left(), left);
    };
    ASSERT_EQ(windows().existing("msg"), nullptr);
    messages::fillMsgUnlessShown(windows(), notice, {480, 360, std::nullopt});
    expectMsg(notice, 360);
    EXPECT_FALSE(windows().existing("msg")->isVisible());

    messages::fillMsg(windows(), "血型未能保存！", {480, 1360, std::nullopt});
    show(windows().existing("msg"));
    messages::fillMsgUnlessShown(windows(), notice, {480, 360, std::nullopt});
    expectMsg("血型未能保存！", 1360);

    windows().existing("msg")->hide();
    messages::fillMsgUnlessShown(windows(), notice, {480, 360, std::nullopt});
    expectMsg(notice, 360);
}
