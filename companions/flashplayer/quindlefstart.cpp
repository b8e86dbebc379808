#include "companions/flashplayer/quindlefstart.h"

#include <memory>

#include <unistd.h>

#include <QApplication>
#include <QDir>

#include "companions/flashplayer/flashplayerbar.h"
#include "platform/applicationfolder.h"
#include "platform/appsetup.h"
#include "platform/commondialog.h"
#include "platform/displaywait.h"
#include "platform/fonts.h"
#include "platform/laterflash.h"

int RunQuindleF(int argc, char** argv, const QString* toolsFolder,
                const std::function<void(FlashPlayerBar&)>& beforeShown)
{
    // The web engine's sandbox will not start for root; the movie's page is
    // fenced in by the Flash control itself.
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
    // Reading the system's whole font configuration took longer than the
    // rest of the bar's start; the open dialog draws in the sans face the
    // program's configuration names for it.
    fonts::UseOnlyTheProgramsFonts();
    const DisplayWait display;
    QApplication app(argc, argv);
    // The bar alone ends the program: closing the movie window or the about
    // box leaves it running, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    SetUpApplication();

    // The bar is on screen first; the Flash engine, with the web engine's
    // libraries, is set up after its first paint.
    const QDir tools(toolsFolder ? *toolsFolder : enterApplicationFolder());
    LaterFlash flash(tools.filePath("shockwaveflash.so"), tools.filePath("ruffle"));
    FlashPlayerBar bar(std::make_unique<FileOpenDialog>(), flash.maker());
    flash.setUpAfterFirstPaint(bar);
    // The end comes at once: nothing is saved, nothing asked.
    QObject::connect(&bar, &FlashPlayerBar::ProgramEnd, &app, [] { QCoreApplication::exit(0); });
    if (beforeShown)
        beforeShown(bar);
    bar.Show();
    return QApplication::exec();
}
