#include "app/kerrowinstart.h"

#include <functional>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/appsetup.h"
#include "platform/displaywait.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/glyphwarmup.h"
#include "platform/sessionbus.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "app/programwindows.h"
#include "shell/singleinstance.h"
#include "shell/textfile.h"
#include "shell/windowregistry.h"

namespace {

// Makes the display's window of each preloaded window, one per turn of the
// event loop, then calls `then`. A window's first showing would otherwise
// wait for the display to make it: half a millisecond on a quiet machine,
// several on a busy one.
void makeTheWindowsAhead(WindowRegistry& windows, QStringList names, std::function<void()> then)
{
    if (names.isEmpty()) {
        then();
        return;
    }
    if (Form* form = windows.existing(names.takeFirst()))
        form->winId();
    QTimer::singleShot(0, qApp, [&windows, names = std::move(names), then = std::move(then)] {
        makeTheWindowsAhead(windows, names, then);
    });
}

// The running program's windows come to the front as they are: a message
// window waiting for its OK last, so it stays on top of its caller.
void bringToFront()
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(window);
        if (form && form != modal && form->isVisible())
            form->Show();
    }
    if (auto* form = qobject_cast<Form*>(modal))
        form->Show();
}

// A start that does not run says why before it ends with `exitCode`, in the
// log as well, which outlasts the box: a terminal, or the desktop's session log.
int endWithAWord(QMessageBox::Icon icon, const QString& text, int exitCode)
{
    qWarning("%s", qUtf8Printable(text));
    SetUpApplication();
    QMessageBox(icon, QStringLiteral("Kerrowin"), text).exec();
    return exitCode;
}

} // namespace

int RunKerrowin(int argc, char** argv, const ProgramFolder* folder,
                const BeforeMainShown& beforeShown)
{
    ForgoTheSessionBusWhereNoneCanBeFound();
    fonts::UseOnlyTheProgramsFonts();
    const DisplayWait display;
    QApplication app(argc, argv);
    const SessionBusAhead bus;

    const ProgramFolder programFolder = folder ? *folder : ProgramFolder::enterApplicationFolder();
    SingleInstance instance(programFolder);
    switch (instance.state()) {
    case SingleInstance::State::Owner:
        break;
    case SingleInstance::State::Running:
        if (instance.askOwnerToShow())
            return 0;
        return endWithAWord(QMessageBox::Information, QStringLiteral("Kerrowin 已经在运行。"), 0);
    case SingleInstance::State::OtherUser:
        // Its answers are not ours to touch, and it is not ours to call.
        return endWithAWord(QMessageBox::Warning,
                            QStringLiteral("另一位用户正在使用这个程序文件夹，Kerrowin 没有启动。"),
                            1);
    case SingleInstance::State::Unknown:
        // Starting blind could delete the answers of a test under way.
        return endWithAWord(QMessageBox::Warning,
                            QStringLiteral("无法确认 Kerrowin 是否已在运行，程序没有启动。"), 1);
    }
    QObject::connect(&instance, &SingleInstance::ShowRequested, &app, bringToFront);
    SetUpApplication();

    WindowRegistry windows(programFolder);
    addProgramWindows(windows);

    auto* main = windows.window<Main>();
    // The exit timer ends the program at once: nothing is saved, nothing asked.
    QObject::connect(main, &Main::ProgramEnd, &app, [] { QCoreApplication::exit(0); });
    // Once the preload is done, the preloaded windows are made on the
    // display and the prose's glyphs rendered while the user looks at the
    // first screen.
    auto* glyphs = new GlyphWarmUp(fonts::designFont(fonts::Song, 9), &TextFile::everyFile, &app);
    QObject::connect(main->Ttry, &Timer::Tick, glyphs, [&windows, glyphs] {
        makeTheWindowsAhead(windows, Main::preloadedWindows(), [glyphs] { glyphs->start(); });
    });
    if (beforeShown)
        beforeShown(windows, *main);
    main->Show();
    return app.exec();
}
