// Plays real movies in the real Flash control, through the bar's buttons.

#include <functional>
#include <string_view>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/flashplayerbar.h"
#include "companions/flashplayer/moviewindow.h"
#include "platform/shockwaveflash.h"
#include "tests/companions/moviepictures.h"
#include "tests/companions/scripteddialog.h"
#include "tests/companions/swfmovie.h"
#include "tests/support/clicks.h"

namespace {

const QString EmulatorFolder = QStringLiteral(KERROWIN_FLASH_FOLDER);
// The test movies run at 25 frames a second: a picture that holds for this
// long has missed a dozen frames.
constexpr int FramesPerSecond = 25;
constexpr int ManyFramesMs = 500;

// Waits until the view has held still for `quietMs`.
bool waitForStill(QWebEngineView& view, int quietMs, int deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < deadlineMs) {
        if (!waitForChange(view, grabOf(view), quietMs))
            return true;
    }
    return false;
}

bool isAllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
        }
    }
    return true;
}

// Evaluates a script expression in the page, a promise or a plain value, and
// waits until the deadline for the page to report its value in its title.
QString answerOf(QWebEngineView& view, const QString& expression, int deadlineMs = 10000)
{
    const QString tag = QUuid::createUuid().toString(QUuid::Id128) + QLatin1Char(' ');
    QSignalSpy titles(view.page(), &QWebEnginePage::titleChanged);
    view.page()->runJavaScript(QStringLiteral("Promise.resolve().then(() => %1).then("
                                              "value => document.title = '%2' + value,"
                                              "error => document.title = '%2failed ' + error);")
                                   .arg(expression, tag));
    QElapsedTimer clock;
    clock.start();
    while (!view.page()->title().startsWith(tag) && clock.elapsed() < deadlineMs)
        titles.wait(int(deadlineMs - clock.elapsed()));
    const QString title = view.page()->title();
    return title.startsWith(tag) ? title.mid(tag.size()) : QStringLiteral("(no answer)");
}

// The page's player, in scripts.
const QString Player = QStringLiteral("document.querySelector('ruffle-player')");

// Settles once the emulator is done with the movie it was given: no player
// (no movie, or one it refused), its error page, or the movie loaded; then
// after two more frames of the page, so what it shows has been drawn.
const QString EmulatorSettled =
    QStringLiteral("new Promise(settled => {"
                   "  const check = () => {"
                   "    const player = %1;"
                   "    if (!player) settled('no player');"
                   "    else if (player.shadowRoot.getElementById('panic')) settled('error page');"
                   "    else if (player.ruffle().readyState === 2) settled('loaded');"
                   "    else setTimeout(check, 20);"
                   "  };"
                   "  check();"
                   "}).then(what => new Promise(drawn =>"
                   "  requestAnimationFrame(() => requestAnimationFrame(() => drawn(what)))))")
        .arg(Player);

class FlashPlayback : public testing::Test {
protected:
    // The emulator speaks the language the web engine starts with; the menu
    // test reads its English texts.
    static void SetUpTestSuite()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(EmulatorFolder + QStringLiteral("/ruffle.js")))
            << "the Flash emulator is not in " << EmulatorFolder.toStdString()
            << ": run npm ci, then build";
        ASSERT_TRUE(folder.isValid());
        // A folder name with blanks, a hash, a percent sign and Chinese must
        // reach the emulator unharmed.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("动画 #1%")));
        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        bar = std::make_unique<FlashPlayerBar>(std::move(scripted),
                                               ShockwaveFlash::maker(EmulatorFolder));
        bar->Show();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QString path = folder.filePath(QStringLiteral("动画 #1%/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Opens the movie through the bar and waits for its page; `rightAway`
    // runs in the same moment as the open, long before the page is there.
    QWebEngineView& openMovie(const QString& path, const std::function<void()>& rightAway = {})
    {
        dialog->answers << path;
        click(bar->openm);
        MovieWindow* movie = bar->movieWindow();
        EXPECT_NE(movie, nullptr);
        auto* view = movie->findChild<QWebEngineView*>();
        EXPECT_NE(view, nullptr);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        if (rightAway)
            rightAway();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(movie));
        loaded.wait(30000);
        return *view;
    }

    void pause() { click(bar->pausem); }

    QTemporaryDir folder;
    ScriptedDialog* dialog = nullptr;
    std::unique_ptr<FlashPlayerBar> bar;
};

TEST_F(FlashPlayback, PlaysPausesAndResumesAMovieThatFillsItsWindow)
{
    QWebEngineView& view =
        openMovie(write(QStringLiteral("square.swf"),
                        movingSquareMovie(30, FramesPerSecond, QColor(0xE0, 0x20, 0x20))));
    // The movie starts by itself, once the emulator has loaded: frames come and go.
    ASSERT_TRUE(waitForChange(view, grabOf(view), 30000)) << "the movie never showed";
    QImage frame = grabOf(view);
    ASSERT_TRUE(waitForChange(view, frame, 3000)) << "the movie does not play";
    frame = grabOf(view);
    ASSERT_TRUE(waitForChange(view, frame, 3000)) << "the movie stopped by itself";

    pause();
    EXPECT_EQ(answerOf(view, QStringLiteral("new Promise(paused => { const check = () =>"
                                            " %1.ruffle().isPlaying ? setTimeout(check, 20)"
                                            " : paused('paused'); check(); })")
                                 .arg(Player)),
              QStringLiteral("paused"));
    // A frame drawn just before the pause may still be on its way.
    ASSERT_TRUE(waitForStill(view, 200, 5000)) << "the movie goes on while paused";
    const QImage paused = grabOf(view);
    EXPECT_FALSE(isAllWhite(paused)) << "pausing emptied the window";
    EXPECT_FALSE(waitForChange(view, paused, ManyFramesMs)) << "the paused movie moved";

    click(bar->playm);
    EXPECT_TRUE(waitForChange(view, paused, 3000)) << "the movie did not resume";

    // Resized, the window's whole client area is the movie.
    MovieWindow* movie = bar->movieWindow();
    movie->resize(640, 360);
    EXPECT_EQ(view.size(), QSize(640, 360));
    ASSERT_TRUE(waitUntil([&] { return grabOf(view).size() == QSize(640, 360); }, 3000));
    frame = grabOf(view);
    EXPECT_TRUE(waitForChange(view, frame, 3000)) << "the resized movie does not play";
    view.grab().save(QDir::temp().filePath(QStringLiteral("flashplayback-resized.png")));
}

// A movie paused before the emulator drew anything shows its first frame,
// not an empty window, until it is played on; a slow movie's first frame
// comes later. Each movie has a colour of its own, so the window is seen to
// show that movie and not the one before it.
TEST_F(FlashPlayback, AMoviePausedAsItOpensShowsItsFirstFrame)
{
    const struct {
        const char* when;
        bool beforeThePage;
        int framesPerSecond;
        QColor colour;
    } moments[] = {
        {"with the open", true, FramesPerSecond, QColor(0x20, 0x90, 0x20)},
        {"once the page is there", false, FramesPerSecond, QColor(0x20, 0x20, 0xE0)},
        {"with the open, at 4 frames a second", true, 4, QColor(0xE0, 0x20, 0x20)},
    };
    const std::function<void()> pauseNow = [this] { pause(); };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        const QString path = write(QStringLiteral("%1.swf").arg(moment.colour.name().mid(1)),
                                   movingSquareMovie(30, moment.framesPerSecond, moment.colour));
        QWebEngineView& view = openMovie(path, moment.beforeThePage ? pauseNow : nullptr);
        if (!moment.beforeThePage)
            pause();
        EXPECT_TRUE(waitUntil([&] { return showsColour(grabOf(view), moment.colour); }, 30000))
            << "the paused movie shows nothing";
        ASSERT_TRUE(waitForStill(view, 200, 5000)) << "the movie goes on while paused";
        const QImage paused = grabOf(view);
        EXPECT_TRUE(showsColour(paused, moment.colour));
        EXPECT_FALSE(waitForChange(view, paused, ManyFramesMs)) << "the paused movie moved";
        EXPECT_EQ(answerOf(view, Player + ".ruffle().isPlaying"), QStringLiteral("false"));
        paused.save(QDir::temp().filePath(
            QStringLiteral("flashplayback-paused-%1.png").arg(moment.framesPerSecond)));
    }
}

TEST_F(FlashPlayback, AMovieThatCannotBePlayedLeavesTheWindowEmpty)
{
    const QByteArray movie = movingSquareMovie(10, FramesPerSecond, QColor(0x20, 0x20, 0xE0));
    const struct {
        const char* what;
        QString path;
        const char* settled;
    } cases[] = {
        {"a missing file", folder.filePath(QStringLiteral("动画 #1%/missing.swf")), "no player"},
        {"a text file", write(QStringLiteral("text.swf"), "no movie at all"), "no player"},
        {"a movie cut off after its header", write(QStringLiteral("cut.swf"), movie.left(40)),
         "loaded"},
        {"a compressed movie of garbage",
         write(QStringLiteral("garbage.swf"),
               QByteArray("CWS\x0A\xFF\x00\x00\x00", 8) + QByteArray(300, '\x5A')),
         "error page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWebEngineView& view = openMovie(c.path);
        EXPECT_EQ(answerOf(view, EmulatorSettled, 30000), QString::fromLatin1(c.settled));
        EXPECT_TRUE(isAllWhite(grabOf(view)));
        // A movie the emulator took shows its first frame within a few of its frames.
        if (std::string_view(c.settled) == "loaded") {
            EXPECT_FALSE(waitUntil([&] { return !isAllWhite(grabOf(view)); }, ManyFramesMs));
        }
    }
}

TEST_F(FlashPlayback, ThePageReadsOnlyTheMovieAndTheEmulatorAndGetsNothingOfOurs)
{
    const QString moviePath =
        write(QStringLiteral("square.swf"), movingSquareMovie(10, FramesPerSecond, Qt::green));
    const QString secret = write(QStringLiteral("secret.txt"), "not for movies");
    QWebEngineView& view = openMovie(moviePath);
    const auto read = [&](const QString& url) {
        return answerOf(view, QStringLiteral("fetch('%1').then(r => r.text())"
                                             ".then(() => 'read', () => 'refused')")
                                  .arg(url));
    };
    const auto local = [](const QString& path) {
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    };
    EXPECT_EQ(read(local(moviePath)), QStringLiteral("read"));
    EXPECT_EQ(read(local(EmulatorFolder + QStringLiteral("/ruffle.js"))), QStringLiteral("read"));
    EXPECT_EQ(read(local(secret)), QStringLiteral("refused"));
    EXPECT_EQ(read(QStringLiteral("file:///etc/hostname")), QStringLiteral("refused"));
    EXPECT_EQ(read(QStringLiteral("http://127.0.0.1:9/")), QStringLiteral("refused"));
    EXPECT_EQ(answerOf(view, QStringLiteral("typeof qt")), QStringLiteral("undefined"))
        << "a bridge object is in the page";
}

TEST_F(FlashPlayback, ARightClickShowsTheMoviesOwnMenuAndNothingLeadingOutside)
{
    QWebEngineView& view = openMovie(
        write(QStringLiteral("square.swf"), movingSquareMovie(30, FramesPerSecond, Qt::green)));
    ASSERT_TRUE(waitForChange(view, grabOf(view), 30000)) << "the movie never showed";

    // The page notes the menu each right click leaves on screen: its items,
    // or none.
    ASSERT_EQ(answerOf(view, QStringLiteral(
                                 "(window.menus = [], document.addEventListener('contextmenu', () "
                                 "=> {"
                                 "  const shadow = %1.shadowRoot;"
                                 "  const shown = !shadow.getElementById('context-menu-overlay')"
                                 "                      .classList.contains('hidden');"
                                 "  window.menus.push(shown ? [...shadow.querySelectorAll("
                                 "    '#context-menu .menu-item')].map(item => item.dataset.text)"
                                 "    .join('|') : 'no menu');"
                                 "}), 'listening')")
                                 .arg(Player)),
              QStringLiteral("listening"));
    const QString nextMenu =
        QStringLiteral("new Promise(menu => { const check = () => window.menus.length ?"
                       " menu(window.menus.shift()) : setTimeout(check, 20); check(); })");
    QWidget* surface = view.focusProxy() ? view.focusProxy() : &view;

    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(60, 40));
    const QStringList items = answerOf(view, nextMenu).split(QLatin1Char('|'));
    EXPECT_TRUE(items.contains(QStringLiteral("Play"))) << items.join(" | ").toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("Quality: High"))) << items.join(" | ").toStdString();
    for (const char* outside :
         {"Volume Controls", "Copy Debug Info", "About Ruffle", "Download .swf", "Save Manager"}) {
        for (const QString& item : items)
            EXPECT_FALSE(item.contains(QString::fromLatin1(outside))) << item.toStdString();
    }
    const QImage withMenu = grabOf(view);
    // A click elsewhere closes the menu.
    click(surface);

    // Paused, the movie offers nothing, and the emulator's own items stay away.
    pause();
    ASSERT_TRUE(
        waitUntil([&] { return answerOf(view, Player + ".ruffle().isPlaying") == "false"; }, 5000));
    QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(60, 40));
    EXPECT_EQ(answerOf(view, nextMenu), QStringLiteral("no menu"));
    withMenu.save(QDir::temp().filePath(QStringLiteral("flashplayback-menu.png")));
}

} // namespace
