/*
 * Checks the Timer and Form classes against what the program needs from them. A timer ticks only
 * while it is enabled and has an interval. A form runs its load step once however often it is
 * shown, comes back normal from minimised, is drawn whole after being hidden, and returns from a
 * modal showing once the window is hidden or deleted. The modal tests hand whenModalShown a
 * callback that acts from inside the wait, because showModal does not return before the window
 * goes.
 */
#include "platform/timer.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/form.h"
#include "tests/support/modalwindows.h"

TEST(Timer, TicksOnlyWhenEnabledWithAnInterval)
{
    // A timer made with a name alone is enabled but has no interval, so it stays still until
    // setInterval below. The fourth argument false makes a timer that has an interval but is off.
    Timer idle(nullptr, "Timer1");
    Timer disabled(nullptr, "off", 10, false);
    Timer running(nullptr, "Ttry", 10);
    QSignalSpy idleTicks(&idle, &Timer::Tick);
    QSignalSpy disabledTicks(&disabled, &Timer::Tick);
    QSignalSpy ticks(&running, &Timer::Tick);
    // The first tick of the 10 ms timer shows that time has run. The 50 ms after it would have
    // given the other two several ticks each, had they been running.
    EXPECT_TRUE(ticks.wait(1000));
    QTest::qWait(50);
    EXPECT_EQ(idleTicks.count(), 0);
    EXPECT_EQ(disabledTicks.count(), 0);
    EXPECT_FALSE(idle.isTicking());

    idle.setInterval(20); // arming an enabled timer with an interval starts it
    EXPECT_TRUE(idleTicks.wait(1000));
    // Ticks are counted only after setEnabled(false). Over the 50 ms that follows, five intervals
    // of 10 ms, the count must not grow.
    running.setEnabled(false);
    const auto before = ticks.count();
    QTest::qWait(50);
    EXPECT_EQ(ticks.count(), before);
}

namespace {

class CountingForm : public Form {
public:
    CountingForm() : Form("msg", 3960, 1470) {}
    int loads = 0;

protected:
    // Counts each run of the load step, so the test sees how often Show loads.
    void Form_Load() override { ++loads; }
};

} // namespace

TEST(Form, LoadRunsOnceAndShowLoads)
{
    CountingForm form;
    // An explicit Load followed by two showings, with a hide in between, must leave loads at 1.
    // Neither Show loads again.
    form.Load();
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(form.loads, 1);
    // Once shown, the form has its native window, and it is drawn without a frame.
    EXPECT_TRUE(form.testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

TEST(Form, ShowingAMinimisedWindowShowsItNormal)
{
    // The window system may restore a minimised window without telling the
    // program; the window then still counts as minimised when it is next shown.
    for (const bool hiddenInBetween : {true, false}) {
        SCOPED_TRACE(hiddenInBetween ? "hidden in between" : "shown again while minimised");
        // A fresh form on each pass, so the first pass's hiding and minimising cannot carry into
        // the second.
        CountingForm form;
        form.Show();
        form.showMinimized();
        if (hiddenInBetween)
            form.Hide();
        form.Show();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.isMinimized());
        EXPECT_FALSE(form.windowHandle()->windowStates() & Qt::WindowMinimized);
    }
}

TEST(Form, AWindowShownAgainIsPaintedWhole)
{
    // A hidden window gives up its picture of itself; shown again, it must
    // not come back blank or half drawn.
    CountingForm form;
    // The colour changes while the form is hidden. A picture kept from the first showing would
    // show the old colour at the corners checked below.
    form.setBackColor(0x0000FF);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Hide();
    form.setBackColor(0x00FF00);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Lets the paint that the exposure queued run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage();
    // The grab must match the form's size, so that both corner points lie inside it.
    ASSERT_EQ(shown.size(), form.size());
    for (const QPoint at : {QPoint(0, 0), QPoint(form.width() - 1, form.height() - 1)})
        EXPECT_EQ(shown.pixelColor(at), QColor(0, 0xFF, 0));
}

TEST(Form, ModalShowingReturnsWhenTheWindowGoes)
{
    CountingForm form;
    bool sawModal = false;
    // The callback runs once the form is shown modal. Hiding it there is what ends the wait in
    // showModal.
    whenModalShown([&](QWidget* modal) {
        sawModal = modal == &form && form.isShowingModal();
        modal->hide();
    });
    form.showModal();
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isShowingModal());

    // A window already open modeless becomes modal when asked.
    form.Show();
    whenModalShown([&](QWidget* modal) { modal->hide(); });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, ModalWindowDeletedWhileWaitedOn)
{
    auto* form = new CountingForm;
    // The form is deleted later, while showModal still waits on it. QPointer sees the deletion
    // without touching a freed object.
    whenModalShown([](QWidget* modal) { modal->deleteLater(); });
    QPointer<Form> watch(form);
    form->showModal();
    // Runs the deferred deletion now, so the check does not depend on when the loop would get to
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}
