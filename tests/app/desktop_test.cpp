// The programs on a real X display, as a user meets them there: under each
// window manager of a table, which minimises and restores the windows, frames
// the companions' about boxes and keeps their bars out of the taskbar.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "companions/bar/about.h"
#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/flashplayerbar.h"
#include "companions/flashplayer/moviewindow.h"
#include "companions/musicplayer/musicplayerbar.h"
#include "controls/xpcmdbutton.h"
#include "platform/image.h"
#include "platform/x11connection.h"
#include "shell/main.h"
#include "shell/topicwindow.h"
#include "tests/companions/recordingflash.h"
#include "tests/companions/recordingmedia.h"
#include "tests/companions/scripteddialog.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

xcb_atom_t atom(const char* name)
{
    return InternAtoms(X11Connection(), {name}).front();
}

// The 32-bit values of a window's property; nothing when it has none.
std::optional<std::vector<std::uint32_t>> property(xcb_window_t window, const char* name)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        X11Connection(),
        xcb_get_property(X11Connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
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

// A request to the window manager about a window, as a client message to the
// root window.
void askWindowManager(xcb_window_t window, const char* request,
                      std::array<std::uint32_t, 5> data = {})
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(X11Connection())).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(request);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(X11Connection(), 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(X11Connection());
}

// The source a request names when it comes from a pager or a task bar.
constexpr std::uint32_t FromPager = 2;

// What a click on its task-bar entry does: the window manager is asked to
// bring the window back.
void restoreFromTaskBar(const QWidget* window)
{
    askWindowManager(xcb_window_t(window->winId()), "_NET_ACTIVE_WINDOW", {FromPager});
}

// A window manager the tests run under, and what it makes of a fixed tool
// window.
struct WindowManagerRow {
    const char* program;
    QStringList arguments;
    // A file it reads from its configuration folder, and what it holds.
    const char* configFile;
    const char* config;
    // openbox gives every decorated window a minimise box but a toolbar's or
    // a menu's, whatever the Motif hints say.
    bool mayMinimiseToolWindows;
    // icewm offers every window but its task bar full screen, and resizing
    // wherever the Motif hints allow it, as Qt's always do; a drag on the
    // frame leaves a window of a fixed size at its size all the same.
    bool offersFullScreenAndResize;
};

void PrintTo(const WindowManagerRow& row, std::ostream* out)
{
    *out << row.program;
}

std::string windowManagerName(const testing::TestParamInfo<WindowManagerRow>& row)
{
    return row.param.program;
}

// Without the iconify animation, a restore never meets a window still on its
// way to the task bar.
const WindowManagerRow openbox{"openbox",
                               {},
                               "openbox/rc.xml",
                               "<?xml version=\"1.0\"?>\n"
                               "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                               "<theme><animateIconify>no</animateIconify></theme>"
                               "</openbox_config>\n",
                               true,
                               false};
// The window manager of the GNOME family, whose rules for window types marco
// and mutter follow.
const WindowManagerRow metacity{
    "metacity", {QStringLiteral("--sm-disable")}, nullptr, nullptr, false, false};
// It keeps a window in the band on top that was first shown there, whatever
// it is asked by the standard's state requests later, unless told in its own
// layer hints.
const WindowManagerRow icewm{"icewm", {}, nullptr, nullptr, false, true};
const WindowManagerRow windowManagers[] = {openbox, metacity, icewm};

// A window manager on the display, from its start to the end of the test.
class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager()
    {
        manager_.terminate();
        manager_.waitForFinished();
    }

    // Returns once it manages windows.
    void start(const WindowManagerRow& row)
    {
        ASSERT_NE(X11Connection(), nullptr) << "needs an X display (QT_QPA_PLATFORM=xcb)";
        ASSERT_TRUE(config_.isValid());
        if (row.configFile) {
            const QString path = config_.filePath(QString::fromLatin1(row.configFile));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.config);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        manager_.setProcessEnvironment(environment);
        manager_.start(QString::fromLatin1(row.program), row.arguments);
        ASSERT_TRUE(manager_.waitForStarted()) << row.program << " is not installed";
        ASSERT_TRUE(answers()) << row.program << " does not answer";
    }

private:
    // Whether it answers a request for the frame a window would get: only
    // once its start-up is over, and never the one of an earlier test, gone
    // with its process. One still starting may keep a request read ahead of
    // its event loop till the next comes, so the request is made again till
    // it answers.
    static bool answers()
    {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(X11Connection())).data;
        const xcb_window_t asker = xcb_generate_id(X11Connection());
        xcb_create_window(X11Connection(), XCB_COPY_FROM_PARENT, asker, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const bool answered = QTest::qWaitFor(
            [asker] {
                askWindowManager(asker, "_NET_REQUEST_FRAME_EXTENTS");
                return property(asker, "_NET_FRAME_EXTENTS").has_value();
            },
            10000);
        xcb_destroy_window(X11Connection(), asker);
        xcb_flush(X11Connection());
        return answered;
    }

    QTemporaryDir config_;
    QProcess manager_;
};

class UnderAWindowManager : public ProgramWindowsTest {
protected:
    void SetUp() override { manager_.start(openbox); }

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
    WindowManager manager_;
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

bool hasState(const QWidget* window, const char* state)
{
    const auto states = property(xcb_window_t(window->winId()), "_NET_WM_STATE");
    return states && std::find(states->begin(), states->end(), atom(state)) != states->end();
}

bool offTheTaskbar(const QWidget* window)
{
    return hasState(window, "_NET_WM_STATE_SKIP_TASKBAR") &&
           hasState(window, "_NET_WM_STATE_SKIP_PAGER");
}

// The frame's left, right, top and bottom, in pixels; none where the window
// manager gives none.
std::array<std::uint32_t, 4> frameExtents(const QWidget* window)
{
    std::array<std::uint32_t, 4> extents{};
    const auto values = property(xcb_window_t(window->winId()), "_NET_FRAME_EXTENTS");
    if (values && values->size() == extents.size())
        std::copy(values->begin(), values->end(), extents.begin());
    return extents;
}

// What a pager or a task bar does with its close item: the window manager
// is asked to close the window.
void closeFromPager(const QWidget* window)
{
    askWindowManager(xcb_window_t(window->winId()), "_NET_CLOSE_WINDOW", {0, FromPager});
}

// Both companions' bars, with stand-ins for the open dialog and the players.
class CompanionsUnderAWindowManager : public testing::TestWithParam<WindowManagerRow> {
protected:
    void SetUp() override { manager_.start(GetParam()); }

    // Runs the check on each bar, shown.
    template <class Check> void forEachBar(const Check& check)
    {
        const auto run = [&check](const char* program, auto& bar) {
            SCOPED_TRACE(program);
            bar.Show();
            ASSERT_TRUE(QTest::qWaitFor([&bar] { return onScreen(&bar); }, 5000));
            check(bar);
        };
        run("QuindleF", quindleF);
        run("quindle", quindle);
    }

    QStringList flashCalls;
    FlashPlayerBar quindleF{std::make_unique<ScriptedDialog>(), RecordingFlash::maker(flashCalls)};
    MusicPlayerBar quindle{std::make_unique<ScriptedDialog>(), std::make_unique<RecordingMedia>()};

private:
    WindowManager manager_;
};

} // namespace

// The bars have no frame and no taskbar button, hidden and shown again too;
// QuindleF's movie window is an ordinary window, framed and in the taskbar.
TEST_P(CompanionsUnderAWindowManager, TheBarsStayOffTheTaskbarAndTheMovieWindowIsInIt)
{
    forEachBar([](auto& bar) {
        EXPECT_EQ(frameExtents(&bar), (std::array<std::uint32_t, 4>{}));
        EXPECT_TRUE(offTheTaskbar(&bar));
        bar.Hide();
        ASSERT_TRUE(QTest::qWaitFor([&bar] { return wmState(&bar).value_or(0) != 1u; }, 5000));
        bar.Show();
        ASSERT_TRUE(QTest::qWaitFor([&bar] { return onScreen(&bar); }, 5000));
        EXPECT_TRUE(offTheTaskbar(&bar)) << "shown again";
    });

    click(quindleF.openm); // the dialog is cancelled: the window shows all the same
    const MovieWindow* movie = quindleF.movieWindow();
    ASSERT_TRUE(QTest::qWaitFor([movie] { return onScreen(movie); }, 5000));
    EXPECT_GT(frameExtents(movie)[2], 0u);
    EXPECT_FALSE(hasState(movie, "_NET_WM_STATE_SKIP_TASKBAR"));
}

// The about box has a title bar with a close box that closes it, and moves;
// it has no taskbar button. It cannot be maximised; nor resized or put full
// screen where the window manager honours its fixed size, nor minimised where
// it honours its type or its Motif hints; where the window manager lets the
// user minimise it all the same, the bar's logo brings it back.
TEST_P(CompanionsUnderAWindowManager, TheAboutBoxHasATitleBarAndClosesFromIt)
{
    const WindowManagerRow& manager = GetParam();
    forEachBar([&manager](auto& bar) {
        click(bar.logo);
        const QPointer<About> about = bar.aboutWindow();
        ASSERT_TRUE(about);
        ASSERT_TRUE(QTest::qWaitFor([&about] { return onScreen(about); }, 5000));
        const auto id = xcb_window_t(about->winId());

        EXPECT_GT(frameExtents(about)[2], 0u) << "no title bar";
        EXPECT_TRUE(offTheTaskbar(about));

        const auto offered = property(id, "_NET_WM_ALLOWED_ACTIONS");
        ASSERT_TRUE(offered.has_value());
        const auto offers = [&offered](const char* action) {
            return std::find(offered->begin(), offered->end(), atom(action)) != offered->end();
        };
        const bool sizes = manager.offersFullScreenAndResize;
        const struct {
            const char* action;
            bool offered;
        } actions[] = {
            {"_NET_WM_ACTION_CLOSE", true},          {"_NET_WM_ACTION_MOVE", true},
            {"_NET_WM_ACTION_MAXIMIZE_HORZ", false}, {"_NET_WM_ACTION_MAXIMIZE_VERT", false},
            {"_NET_WM_ACTION_RESIZE", sizes},        {"_NET_WM_ACTION_FULLSCREEN", sizes},
        };
        for (const auto& [action, expected] : actions)
            EXPECT_EQ(offers(action), expected) << action;
        const bool minimisable = offers("_NET_WM_ACTION_MINIMIZE");
        EXPECT_TRUE(!minimisable || manager.mayMinimiseToolWindows);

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

        if (minimisable) {
            about->showMinimized();
            ASSERT_TRUE(QTest::qWaitFor([&about] { return wmState(about) == 3u; }, 5000));
            click(bar.logo);
            ASSERT_TRUE(QTest::qWaitFor([&about] { return onScreen(about); }, 5000));
            EXPECT_EQ(bar.aboutWindow(), about);
        }

        closeFromPager(about);
        EXPECT_TRUE(QTest::qWaitFor([&about] { return about.isNull(); }, 5000));
    });
}

// quindle's bar starts on top of other windows; the switch and a press on the
// logo take it out of that band, the switch's other half puts it back, as the
// window manager says.
TEST_P(CompanionsUnderAWindowManager, QuindlesSwitchTakesItsBarOffTheTopAndBack)
{
    quindle.Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return onScreen(&quindle); }, 5000));
    const auto onTop = [this] { return hasState(&quindle, "_NET_WM_STATE_ABOVE"); };
    EXPECT_TRUE(onTop());

    const struct {
        const char* name;
        QWidget* control;
        bool onTop;
    } presses[] = {
        {"topm", quindle.topm, false},
        {"topn", quindle.topn, true},
        {"logo", quindle.logo, false},
    };
    for (const auto& press : presses) {
        click(press.control);
        EXPECT_TRUE(QTest::qWaitFor([&] { return onTop() == press.onTop; }, 5000)) << press.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, CompanionsUnderAWindowManager, testing::ValuesIn(windowManagers),
                         windowManagerName);
