/*
 * Installs the font substitutions before any window exists, then shows the main window centred and
 * runs the event loop.
 */
#include <QApplication>

#include "platform/fonts.h"
#include "shell/main.h"
#include "shell/programfolder.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fonts::InstallSubstitutions();
    Main window(ProgramFolder::ofApplication());
    window.centerOnScreen();
    window.Show();
    return app.exec();
}
