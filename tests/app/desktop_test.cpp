// The program on a real X display, as a user meets it there: under a window
// manager that minimises and restores windows and frames the companions'
// about box.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "companions/bar/about.h"
#include "companions/bar/abouttexts.h"
#include "companions/flashplayer/pictures.h"
#include "controls/xpcmdbutton.h"
#include "platform/image.h"
#include "shell/main.h"
#include "shell/topicwindow.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

xcb_connection_t* x11()
{
    const auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x11(), xcb_intern_atom(x11(), 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// The 32-bit values of a window's property; nothing when it has none.
std::optional<std::vector<std::uint32_t>> property(xcb_window_t window, const char* name)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x11(), xcb_get_property(x11(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    std::optional<std::vector<std::uint32_t>> values;
    if (reply && reply->format == 32) {
        const auto* begin = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.emplace(begin, begin + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// What the window manager made of a window: ICCCM's WM_STATE, 1 normal, 3 iconic.
std::optional<std::uint32_t> wmState(const QWidget* window)
{
    const auto values = property(xcb_window_t(window->winId()), "WM_STATE");
    if (!values || values->empty())
        return std::nullopt;
    return values->front();
}

bool onScreen(const QWidget* window)
{
    const auto states = property(xcb_window_t(window->winId()), "_NET_WM_STATE");
    const bool hidden = states && std::find(states->begin(), states->end(),
                                            atom("_NET_WM_STATE_HIDDEN")) != states->end();
    // Exposed: Qt has seen the window mapped too, and a minimise it asks for
    // now goes to the window manager.
    return wmState(window) == 1u && !hidden && !window->isMinimized() && window->isVisible() &&
           window->windowHandle()->isExposed();
}

// What a click on its task-bar entry does: the window manager is asked to
// bring the window back.
void restoreFromTaskBar(const QWidget* window)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11())).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // from a pager or task bar
    xcb_send_event(x11(), 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x11());
}

// The openbox window manager on the display, from its start to the end of
// the test.
class Openbox {
public:
    Openbox() = default;
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;
    ~Openbox()
    {
        manager_.terminate();
        manager_.waitForFinished();
    }

    // Returns once it manages windows.
    void start()
    {
        ASSERT_NE(x11(), nullptr) << "needs an X display (QT_QPA_PLATFORM=xcb)";
        // Without the iconify animation, a restore never meets a window
        // still on its way to the task bar.
        ASSERT_TRUE(config_.isValid());
        QFile rc(config_.filePath(QStringLiteral("rc.xml")));
        ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
        rc.write("<?xml version=\"1.0\"?>\n"
                 "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                 "<theme><animateIconify>no</animateIconify></theme></openbox_config>\n");
        rc.close();
        manager_.start(QStringLiteral("openbox"), {QStringLiteral("--config-file"), rc.fileName()});
        ASSERT_TRUE(manager_.waitForStarted()) << "openbox is not installed";
        // The work area is set once its start-up is over and it manages windows.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11())).data;
        ASSERT_TRUE(QTest::qWaitFor(
            [screen] { return property(screen->root, "_NET_WORKAREA").has_value(); }, 10000));
    }

private:
    QTemporaryDir config_;
    QProcess manager_;
};

class UnderAWindowManager : public ProgramWindowsTest {
protected:
    void SetUp() override { openbox_.start(); }

    void minimiseAndRestore(WindowChrome* window)
    {
        click(window->Immin);
        ASSERT_TRUE(QTest::qWaitFor([window] { return wmState(window) == 3u; }, 5000));
        restoreFromTaskBar(window);
        ASSERT_TRUE(QTest::qWaitFor([window] { return onScreen(window); }, 5000));
    }

    // Shown and still shown a moment later: a window mapped as an icon
    // turns iconic only once the window manager has seen it.
    void expectStaysOnScreen(const QWidget* window)
    {
        EXPECT_TRUE(QTest::qWaitFor([window] { return onScreen(window); }, 5000));
        QTest::qWait(300);
        EXPECT_TRUE(onScreen(window)) << "WM_STATE " << wmState(window).value_or(0);
    }

private:
    Openbox openbox_;
};

} // namespace

TEST_F(UnderAWindowManager, AWindowMinimisedAndRestoredComesBackOnScreen)
{
    auto* main = window<Main>(QStringLiteral("main"));
    main->Show();
    ASSERT_TRUE(QTest::qWaitFor([main] { return onScreen(main); }, 5000));

    // The main window, left for the personality page and back.
    minimiseAndRestore(main);
    main->SmartNetXpButton1_ItemClick(menuEntry("性格气质概述"));
    auto* fbase = window<TopicWindow>(QStringLiteral("fbase"));
    ASSERT_TRUE(QTest::qWaitFor([fbase] { return onScreen(fbase); }, 5000));
    click(fbase->xpcmdbutton1);
    expectStaysOnScreen(main);

    // A topic window, on every later visit.
    main->SmartNetXpButton1_ItemClick(menuEntry("十二星座基本分析（含42项）"));
    auto* stcha = window<TopicWindow>(QStringLiteral("stcha"));
    ASSERT_TRUE(QTest::qWaitFor([stcha] { return onScreen(stcha); }, 5000));
    minimiseAndRestore(stcha);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        click(stcha->xpcmdbutton1);
        expectStaysOnScreen(main);
        main->SmartNetXpButton1_ItemClick(menuEntry("十二星座基本分析（含42项）"));
        expectStaysOnScreen(stcha);
    }
}

namespace {

class CompanionsUnderAWindowManager : public testing::Test {
protected:
    void SetUp() override { openbox_.start(); }

private:
    Openbox openbox_;
};

} // namespace

// Minimised, the about box would be gone with nothing to bring it back but
// the logo: the window manager offers only to close it, in its frame and in
// its menus, and so would one that follows the Motif hints.
TEST_F(CompanionsUnderAWindowManager, TheAboutBoxOffersOnlyToBeClosed)
{
    AboutBox box({QStringLiteral("QUINDLEF"), QStringLiteral("Iico"), 4440, abouttexts::QuindleF(),
                  pictures::FlashIcon});
    box.Show();
    const About* about = box.window();
    ASSERT_TRUE(QTest::qWaitFor([about] { return onScreen(about); }, 5000));
    const auto id = xcb_window_t(about->winId());

    const auto offered = property(id, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(offered.has_value());
    const struct {
        const char* action;
        bool offered;
    } actions[] = {
        {"_NET_WM_ACTION_CLOSE", true},          {"_NET_WM_ACTION_MOVE", true},
        {"_NET_WM_ACTION_MINIMIZE", false},      {"_NET_WM_ACTION_MAXIMIZE_HORZ", false},
        {"_NET_WM_ACTION_MAXIMIZE_VERT", false}, {"_NET_WM_ACTION_RESIZE", false},
        {"_NET_WM_ACTION_FULLSCREEN", false},
    };
    for (const auto& [action, expected] : actions) {
        EXPECT_EQ(std::find(offered->begin(), offered->end(), atom(action)) != offered->end(),
                  expected)
            << action;
    }

    // Motif's hints, for the window managers that follow them: flags,
    // functions, decorations.
    const auto motif = property(id, "_MOTIF_WM_HINTS");
    ASSERT_TRUE(motif.has_value() && motif->size() >= 3);
    constexpr std::uint32_t HasFunctions = 1;
    constexpr std::uint32_t HasDecorations = 2;
    constexpr std::uint32_t All = 1; // of the functions or the decorations
    constexpr std::uint32_t Minimise = 8;
    constexpr std::uint32_t Maximise = 16;
    constexpr std::uint32_t Close = 32;
    constexpr std::uint32_t MinimiseBox = 32;
    constexpr std::uint32_t MaximiseBox = 64;
    EXPECT_EQ((*motif)[0] & (HasFunctions | HasDecorations), HasFunctions | HasDecorations);
    EXPECT_EQ((*motif)[1] & (All | Minimise | Maximise | Close), Close);
    EXPECT_EQ((*motif)[2] & (All | MinimiseBox | MaximiseBox), 0u);
}
