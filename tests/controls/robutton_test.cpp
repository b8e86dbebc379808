#include "platform/image.h"
#include "controls/pictures.h"
#include "controls/robutton.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "platform/balloontip.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/mousecapture.h"
#include "tests/support/printers.h"

namespace {

const QColor kGround(0xD7, 0xD7, 0xD7);

// A state picture as the surface shows it: over the surface's grey.
QImage onGround(int look)
{
    const QImage picture = CompiledInPicture(pictures::RoButton[look]).toImage();
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(kGround);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    return shown;
}

QImage surfaceOf(ROButton& button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Which state picture the face shows, told by a pixel near the top edge that
// no caption reaches; -1 for none.
int lookOf(ROButton& button)
{
    const QRgb sample = surfaceOf(button).pixel(button.width() / 2, 2);
    for (int look = 0; look < 4; ++look) {
        if (onGround(look).pixel(9, 2) == sample)
            return look;
    }
    return -1;
}

void send(ROButton& button, QEvent::Type type, QPoint at, Qt::MouseButton which = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(at), QPointF(button.mapToGlobal(at)), which, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

void moveTo(ROButton& button, QPoint at)
{
    send(button, QEvent::MouseMove, at);
}

void press(ROButton& button, Qt::MouseButton which, QPoint at = {5, 5})
{
    send(button, QEvent::MouseButtonPress, at, which, which);
}

void release(ROButton& button, Qt::MouseButton which, QPoint at = {5, 5})
{
    send(button, QEvent::MouseButtonRelease, at, which, Qt::NoButton);
}

void pressKey(ROButton& button, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

// A menu-bar button on a shown window.
struct Shown {
    Shown()
    {
        button->Move(300, 150, 615, 315);
        button->setCaption(QStringLiteral("基础"));
        form.show();
    }
    Form form{QStringLiteral("main"), 3000, 2000};
    std::unique_ptr<ROButton> button = std::make_unique<ROButton>(&form, "ROButton1");
};

// Every event the button raises, with the look it shows at that moment.
struct EventLog {
    explicit EventLog(ROButton& button)
    {
        const auto mouse = [this, &button](const char* name) {
            return [this, &button, name](int b, int s, float x, float y) {
                events << QStringLiteral("%1 %2 %3 %4 %5 look %6")
                              .arg(name)
                              .arg(b)
                              .arg(s)
                              .arg(x)
                              .arg(y)
                              .arg(lookOf(button));
            };
        };
        QObject::connect(&button, &Control::MouseDown, mouse("down"));
        QObject::connect(&button, &Control::MouseUp, mouse("up"));
        QObject::connect(&button, &Control::MouseMove, mouse("move"));
        QObject::connect(&button, &Control::Click, [this, &button] {
            events << QStringLiteral("click look %1").arg(lookOf(button));
        });
    }
    QStringList take() { return std::exchange(events, {}); }
    QStringList events;
};

DesignHost host()
{
    return {fonts::defaultFont(), QStringLiteral("ROButton1")};
}

QPixmap solid(QSize size, QColor colour)
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// The box around every pixel of one colour; empty when there is none.
QRect inkOf(const QImage& image, QColor colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// ---------------------------------------------------------------- persistence

TEST(ROButtonDesign, WritesItsKeysInOrderAndReadsThemBack)
{
    ROButton original;
    original.setStyle(1);
    original.setPicture(solid({16, 16}, Qt::green));
    original.setCaption(QStringLiteral("确定"));
    original.setFont(fonts::designFont(fonts::Kai, 10.5, true));
    original.setForeColor(0x0000FF);
    original.setMyToolTip(QStringLiteral("打开星座菜单"));
    original.setEnabled(false);

    PropertyBag bag;
    original.WriteProperties(bag, host());
    EXPECT_EQ(bag.keys(), (QStringList{"style", "Picture", "caption", "Font", "ForeColor",
                                       "MyToolTip", "Enabled"}));

    ROButton copy;
    QSignalSpy marked(&copy, &ROButton::PropertyChanged);
    copy.ReadProperties(bag, host());
    EXPECT_EQ(copy.style(), 1);
    EXPECT_EQ(copy.Picture().toImage(), original.Picture().toImage());
    EXPECT_EQ(copy.Caption(), QStringLiteral("确定"));
    EXPECT_EQ(copy.Font(), original.Font());
    EXPECT_EQ(copy.ForeColor(), 0x0000FFu);
    EXPECT_EQ(copy.MyToolTip(), QStringLiteral("打开星座菜单"));
    EXPECT_FALSE(copy.Enabled());
    // Of all the keys only the picture goes through its property.
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0][0].toString(), QStringLiteral("Picture"));
}

TEST(ROButtonDesign, StoresOnlyWhatDiffersButAlwaysEnabled)
{
    const struct {
        const char* what;
        std::function<void(ROButton&)> set;
        QStringList keys;
    } cases[] = {
        {"a new instance", [](ROButton&) {}, {"caption", "Enabled"}},
        {"the caption 0 and style 0",
         [](ROButton& b) {
             b.setCaption(QStringLiteral("0"));
             b.setStyle(0);
         },
         {"Enabled"}},
        {"a shipped menu-bar button",
         [](ROButton& b) {
             b.setCaption(QStringLiteral("星座"));
             b.setForeColor(0x800000);
         },
         {"caption", "ForeColor", "Enabled"}},
        {"a disabled button",
         [](ROButton& b) {
             b.setCaption(QStringLiteral("0"));
             b.setEnabled(false);
         },
         {"Enabled"}},
    };
    for (const auto& c : cases) {
        ROButton button;
        c.set(button);
        PropertyBag bag;
        button.WriteProperties(bag, host());
        EXPECT_EQ(bag.keys(), c.keys) << c.what;
        EXPECT_EQ(bag.ReadProperty("Enabled").typeId(), QMetaType::Bool) << c.what;
    }
}

TEST(ROButtonDesign, MissingKeysGiveADisabledButtonCaptioned0)
{
    Form form(QStringLiteral("main"), 3000, 2000);
    ROButton button(&form, "ROButton1");
    DesignHost ambient = host();
    ambient.ambientFont = fonts::designFont(fonts::Kai, 12);
    button.ReadProperties(PropertyBag(), ambient);
    button.Move(0, 0, 615, 315);
    form.show();

    EXPECT_EQ(button.style(), 0);
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(button.Caption(), QStringLiteral("0"));
    EXPECT_EQ(button.Font(), ambient.ambientFont);
    EXPECT_TRUE(button.Picture().isNull());
    EXPECT_EQ(button.ForeColor(), colors::ButtonText);
    EXPECT_EQ(button.MyToolTip(), QString());
    EXPECT_EQ(lookOf(button), 0);
}

// ------------------------------------------------------------------ properties

TEST(ROButtonProperties, SettersRepaintNormalAndMarkTheirKey)
{
    const struct {
        const char* key;
        std::function<void(ROButton&)> set;
        int look; // after the setter; 3 where it does not repaint
    } cases[] = {
        {"Picture",
         [](ROButton& b) {
             b.setPicture(solid({8, 8}, Qt::green));
         },
         1},
        {"style", [](ROButton& b) { b.setStyle(1); }, 1},
        {"Font", [](ROButton& b) { b.setFont(fonts::designFont(fonts::Song, 10.5)); }, 1},
        {"ForeColor", [](ROButton& b) { b.setForeColor(0xFF); }, 1},
        {"Enabled", [](ROButton& b) { b.setEnabled(false); }, 0},
        {"caption", [](ROButton& b) { b.setCaption(QStringLiteral("确定")); }, 1},
        {"MyToolTip", [](ROButton& b) { b.setMyToolTip(QStringLiteral("提示")); }, 3},
    };
    for (const auto& c : cases) {
        Shown shown;
        ROButton& button = *shown.button;
        button.PrintB(3);
        QSignalSpy marked(&button, &ROButton::PropertyChanged);
        c.set(button);
        ASSERT_EQ(marked.size(), 1) << c.key;
        EXPECT_EQ(marked[0][0].toString(), QString::fromUtf8(c.key));
        EXPECT_EQ(lookOf(button), c.look) << c.key;
    }
}

// ---------------------------------------------------------------------- events

TEST(ROButtonEvents, PressReleaseAndClickInTheirOrder)
{
    const struct {
        Qt::MouseButton which;
        QStringList events;
    } cases[] = {
        // The window's Click handler runs with the normal look already painted.
        {Qt::LeftButton, {"down 1 0 75 90 look 2", "up 1 0 75 90 look 3", "click look 1"}},
        {Qt::RightButton, {"down 2 0 75 90 look 2", "up 2 0 75 90 look 2"}},
        {Qt::MiddleButton, {"down 4 0 75 90 look 2", "up 4 0 75 90 look 2"}},
    };
    for (const auto& c : cases) {
        Shown shown;
        ROButton& button = *shown.button;
        moveTo(button, {5, 6});
        EventLog log(button);
        press(button, c.which, {5, 6});
        release(button, c.which, {5, 6});
        EXPECT_EQ(log.take(), c.events) << c.which;
        // Normal until the pointer moves again.
        EXPECT_EQ(lookOf(button), 1);
        moveTo(button, {5, 6});
        EXPECT_EQ(lookOf(button), 2);
    }
}

TEST(ROButtonEvents, ReleaseAwayFromTheButtonIsNoClick)
{
    Shown shown;
    ROButton& button = *shown.button;
    QSignalSpy clicks(&button, &Control::Click);
    press(button, Qt::LeftButton);
    release(button, Qt::LeftButton, {60, 5});
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(lookOf(button), 1);
}

TEST(ROButtonEvents, EachClickOfADoubleClickCounts)
{
    Shown shown;
    ROButton& button = *shown.button;
    EventLog log(button);
    press(button, Qt::LeftButton);
    release(button, Qt::LeftButton);
    send(button, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    release(button, Qt::LeftButton);
    EXPECT_EQ(log.take(),
              (QStringList{"down 1 0 75 75 look 1", "up 1 0 75 75 look 3", "click look 1",
                           "down 1 0 75 75 look 1", "up 1 0 75 75 look 3", "click look 1"}));
}

TEST(ROButtonEvents, EnterClicksOnlyAfterALeftPress)
{
    Shown shown;
    ROButton& button = *shown.button;
    QSignalSpy clicks(&button, &Control::Click);
    pressKey(button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 0) << "never pressed";

    press(button, Qt::LeftButton);
    release(button, Qt::LeftButton);
    clicks.clear();
    pressKey(button, Qt::Key_Return);
    pressKey(button, Qt::Key_Enter);
    pressKey(button, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 2) << "after a left press, every Enter";

    press(button, Qt::RightButton);
    release(button, Qt::RightButton);
    clicks.clear();
    pressKey(button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 0) << "after a right press";
}

// ----------------------------------------------------------------------- hover

TEST(ROButtonHover, PaintsOnceOnEnteringAndHoldsTheMouse)
{
    Shown shown;
    ROButton& button = *shown.button;
    EventLog log(button);
    moveTo(button, {10, 10});
    // MouseMove is raised before the look changes.
    EXPECT_EQ(log.take(), QStringList{"move 0 0 150 150 look 1"});
    EXPECT_EQ(lookOf(button), 2);
    EXPECT_EQ(mousecapture::GetCapture(), &button);

    // A further move inside does not repaint, but takes the mouse again.
    button.PrintB(3);
    mousecapture::ReleaseCapture();
    moveTo(button, {11, 10});
    EXPECT_EQ(lookOf(button), 3);
    EXPECT_EQ(mousecapture::GetCapture(), &button);
}

TEST(ROButtonHover, BothEdgesAreInsideAndTheFirstMoveOutsideLetsGo)
{
    // The button is 41 x 21 pixels: 615 x 315 twips.
    const struct {
        QPoint at;
        bool inside;
    } cases[] = {
        {{0, 0}, true},    {{41, 21}, true},  {{41, 0}, true},   {{0, 21}, true},
        {{42, 10}, false}, {{10, 22}, false}, {{-1, 10}, false}, {{10, -1}, false},
    };
    for (const auto& c : cases) {
        Shown shown;
        ROButton& button = *shown.button;
        moveTo(button, {10, 10});
        moveTo(button, c.at);
        EXPECT_EQ(lookOf(button), c.inside ? 2 : 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(mousecapture::GetCapture(), c.inside ? &button : nullptr);
        EXPECT_EQ(QWidget::mouseGrabber(), c.inside ? &button : nullptr);
        // Having left, coming back paints the hover look again.
        moveTo(button, {10, 10});
        EXPECT_EQ(lookOf(button), 2);
    }
}

TEST(ROButtonHover, TheMouseIsNeverLeftWithAButtonThatCannotAnswer)
{
    const struct {
        const char* what;
        std::function<void(Shown&)> act;
    } cases[] = {
        {"button hidden", [](Shown& s) { s.button->hide(); }},
        {"window hidden", [](Shown& s) { s.form.hide(); }},
        {"button disabled", [](Shown& s) { s.button->setEnabled(false); }},
        {"button destroyed", [](Shown& s) { s.button.reset(); }},
        {"a modal window shown",
         [](Shown&) {
             Form message(QStringLiteral("msgok"), 3000, 1500);
             message.setWindowModality(Qt::ApplicationModal);
             message.show();
             QApplication::processEvents();
             message.hide();
         }},
    };
    for (const auto& c : cases) {
        Shown shown;
        moveTo(*shown.button, {10, 10});
        ASSERT_EQ(QWidget::mouseGrabber(), shown.button.get()) << c.what;
        c.act(shown);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << c.what;
        EXPECT_EQ(mousecapture::GetCapture(), nullptr) << c.what;
    }
}

TEST(ROButtonHover, ShownAgainItPaintsHoverOnTheNextEntry)
{
    Shown shown;
    ROButton& button = *shown.button;
    moveTo(button, {10, 10});
    shown.form.hide();
    shown.form.show();
    EXPECT_EQ(lookOf(button), 1);
    moveTo(button, {10, 10});
    EXPECT_EQ(lookOf(button), 2);
}

TEST(ROButtonHover, ADisabledButtonRaisesNothing)
{
    Shown shown;
    ROButton& button = *shown.button;
    button.setEnabled(false);
    EXPECT_EQ(lookOf(button), 0);

    EventLog log(button);
    moveTo(button, {10, 10});
    press(button, Qt::LeftButton);
    release(button, Qt::LeftButton);
    pressKey(button, Qt::Key_Return);
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_EQ(lookOf(button), 0);
    EXPECT_EQ(mousecapture::GetCapture(), nullptr);

    button.setEnabled(true);
    EXPECT_EQ(lookOf(button), 1);
}

// -------------------------------------------------------------------- painting

TEST(ROButtonPainting, AtThePicturesOwnSizeEachLookIsItsPicture)
{
    // The disabled look through the normal repaint of a disabled button.
    const struct {
        int state;
        bool enabled;
        int look;
    } cases[] = {{1, true, 1}, {2, true, 2}, {3, true, 3}, {1, false, 0}, {0, true, 0}};
    for (const auto& c : cases) {
        Shown shown;
        ROButton& button = *shown.button;
        button.setCaption(QString());
        button.Move(0, 0, 270, 315);
        button.setEnabled(c.enabled);
        button.PrintB(c.state);
        EXPECT_EQ(surfaceOf(button), onGround(c.look)) << "state " << c.state;
    }
}

TEST(ROButtonPainting, AWiderOrTallerButtonKeepsItsCorners)
{
    for (const QSize size : {QSize(41, 21), QSize(30, 40)}) {
        Shown shown;
        ROButton& button = *shown.button;
        button.setCaption(QString());
        button.Move(0, 0, float(size.width() * 15), float(size.height() * 15));
        const QImage face = surfaceOf(button);
        const QImage picture = onGround(1);
        ASSERT_EQ(face.size(), size);
        const int dx = size.width() - 18;
        const int dy = size.height() - 21;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                SCOPED_TRACE(testing::Message() << size.width() << " wide, " << x << "," << y);
                EXPECT_EQ(face.pixel(x, y), picture.pixel(x, y));
                EXPECT_EQ(face.pixel(x + 15 + dx, y), picture.pixel(x + 15, y));
                EXPECT_EQ(face.pixel(x, y + 18 + dy), picture.pixel(x, y + 18));
                EXPECT_EQ(face.pixel(x + 15 + dx, y + 18 + dy), picture.pixel(x + 15, y + 18));
            }
        if (dy == 0) {
            // The edges and the middle stretch across, row by row.
            for (int y = 0; y < 21; ++y)
                for (int x = 3; x < size.width() - 3; ++x)
                    ASSERT_EQ(face.pixel(x, y), picture.pixel(9, y)) << x << "," << y;
        }
    }
}

TEST(ROButtonPainting, ACaptionAloneIsCentredInItsColour)
{
    const QColor red(0xFF, 0, 0);
    for (const QString& caption : {QStringLiteral("基础"), QStringLiteral("一个很长的标题")}) {
        Shown shown;
        ROButton& button = *shown.button;
        button.setForeColor(0x0000FF);
        button.setCaption(caption);
        const QRect ink = inkOf(surfaceOf(button), red);
        ASSERT_FALSE(ink.isEmpty()) << caption.toStdString();
        const QFontMetricsF metrics(button.Font());
        const qreal width = metrics.horizontalAdvance(caption);
        const qreal top = (21 - metrics.height()) / 2;
        // Centred across; a caption wider than the button is cut off at both
        // sides.
        EXPECT_NEAR(ink.left() + ink.right() + 1, 41, 2) << caption.toStdString();
        EXPECT_GE(ink.top(), std::floor(top)) << caption.toStdString();
        EXPECT_LE(ink.bottom(), std::ceil(top + metrics.height())) << caption.toStdString();
        if (width > 41) {
            EXPECT_EQ(ink.left(), 0);
            EXPECT_EQ(ink.right(), 40);
        }
    }
}

TEST(ROButtonPainting, PictureAndCaptionShareTheFaceByStyle)
{
    // A 16 x 16 green picture and a red caption on buttons of 80 x 30 and
    // 40 x 60 pixels; positions in pixels.
    const QColor green(0, 0xFF, 0);
    const QColor red(0xFF, 0, 0);
    const QFontMetricsF metrics(fonts::defaultFont());
    const qreal tw = metrics.horizontalAdvance(QStringLiteral("确定"));
    const qreal th = metrics.height();
    const struct {
        const char* what;
        QSize size;
        int style;
        QString caption;
        QPointF picture; // where the picture goes, or (-1, -1) for nowhere
        QPointF text;    // where the caption's line starts, or (-1, -1)
    } cases[] = {
        {"style 0",
         {80, 30},
         0,
         "确定",
         {(80 - 16 - tw) / 3, 7},
         {2 * (80 - 16 - tw) / 3 + 16, (30 - th) / 2}},
        {"style 1",
         {40, 60},
         1,
         "确定",
         {12, (60 - 16 - th) / 3},
         {(40 - tw) / 2, 2 * (60 - 16 - th) / 3 + 16}},
        {"style 2", {80, 30}, 2, "确定", {-1, -1}, {-1, -1}},
        {"picture only", {80, 30}, 0, "", {32, 7}, {-1, -1}},
        {"picture only, style 2", {80, 30}, 2, "", {32, 7}, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shown shown;
        ROButton& button = *shown.button;
        button.Move(0, 0, float(c.size.width() * 15), float(c.size.height() * 15));
        button.setForeColor(0x0000FF);
        button.setCaption(c.caption);
        button.setPicture(solid({16, 16}, green));
        button.setStyle(c.style);
        const QImage face = surfaceOf(button);

        const QRect picture = inkOf(face, green);
        if (c.picture.x() < 0) {
            EXPECT_TRUE(picture.isEmpty());
        } else {
            EXPECT_EQ(picture.size(), QSize(16, 16));
            EXPECT_NEAR(picture.left(), c.picture.x(), 0.51);
            EXPECT_NEAR(picture.top(), c.picture.y(), 0.51);
        }
        const QRect text = inkOf(face, red);
        if (c.text.x() < 0) {
            EXPECT_TRUE(text.isEmpty());
        } else {
            EXPECT_GE(text.left(), std::floor(c.text.x()));
            EXPECT_LE(text.right(), std::ceil(c.text.x() + tw));
            EXPECT_GE(text.top(), std::floor(c.text.y()));
            EXPECT_LE(text.bottom(), std::ceil(c.text.y() + th));
        }
    }
}

// -------------------------------------------------------------------- tooltip

TEST(ROButtonToolTip, OneBalloonForTheButtonsLifeWithTheLatestText)
{
    EXPECT_EQ(ROButton().findChildren<BalloonTip*>().size(), 0) << "never shown";

    Shown shown;
    ROButton& button = *shown.button;
    shown.form.hide();
    shown.form.show();
    button.setMyToolTip(QStringLiteral("星座"));
    const auto tips = button.findChildren<BalloonTip*>();
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0]->text(), QStringLiteral("星座"));
    EXPECT_EQ(tips[0]->toolRect(), button.rect());
    EXPECT_EQ(tips[0]->tipBkColor(), 0x00FFFFu);
    EXPECT_EQ(tips[0]->tipTextColor(), 0x000000u);
}

TEST(ROButtonToolTip, RestingOverTheButtonShowsAWrappedYellowBalloon)
{
    Shown shown;
    ROButton& button = *shown.button;
    shown.form.move(100, 100);
    button.setMyToolTip(QStringLiteral("Open the star sign menu and its twelve profiles"));
    auto* tip = button.findChild<BalloonTip*>();
    ASSERT_NE(tip, nullptr);

    moveTo(button, {20, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000));
    // Under the button, its tail at the middle of the button's lower edge.
    const QPoint tail = button.mapToGlobal(QPoint(20, 21));
    EXPECT_EQ(tip->geometry().top(), tail.y());
    EXPECT_LE(tip->geometry().left(), tail.x());
    EXPECT_GT(tip->geometry().right(), tail.x());
    const QImage balloon = tip->grab().toImage();
    const int line = QFontMetrics(tip->font()).height();
    EXPECT_LE(balloon.width(), 80 + 16);
    EXPECT_GE(balloon.height(), 4 * line) << "wrapped onto several lines";
    EXPECT_EQ(balloon.pixelColor(3, balloon.height() / 2), QColor(0xFF, 0xFF, 0));
    EXPECT_FALSE(inkOf(balloon, Qt::black).isEmpty());

    // The first move off the button takes it away, and so does an empty text.
    moveTo(button, {50, 10});
    EXPECT_FALSE(tip->isVisible());
    moveTo(button, {20, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000));
    button.setMyToolTip(QString());
    EXPECT_FALSE(tip->isVisible());
}
