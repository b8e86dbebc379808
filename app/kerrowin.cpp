#include <QApplication>

#include "platform/appsetup.h"
#include "platform/fonts.h"
#include "shell/main.h"
#include "app/programwindows.h"
#include "shell/windowregistry.h"

int main(int argc, char** argv)
{
    fonts::UseOnlyTheProgramsFonts();
    QApplication app(argc, argv);
    SetUpApplication();

    WindowRegistry windows(ProgramFolder::ofApplication());
    addProgramWindows(windows);

    auto* main = windows.window<Main>(QStringLiteral("main"));
    // The exit timer ends the program at once: nothing is saved, nothing asked.
    QObject::connect(main, &Main::ProgramEnd, &app, [] { QCoreApplication::exit(0); });
    main->Show();
    return app.exec();
}
