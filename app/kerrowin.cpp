#include <QApplication>
#include <QMessageBox>

#include "platform/appsetup.h"
#include "platform/displaywait.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "shell/main.h"
#include "app/programwindows.h"
#include "shell/singleinstance.h"
#include "shell/windowregistry.h"

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    fonts::UseOnlyTheProgramsFonts();
    WaitForDisplay();
    QApplication app(argc, argv);

    const ProgramFolder folder = ProgramFolder::ofApplication();
    SingleInstance instance(folder);
    if (!instance.owns()) {
        if (!instance.askOwnerToShow()) {
            SetUpApplication();
            QMessageBox::information(nullptr, QStringLiteral("Kerrowin"),
                                     QStringLiteral("Kerrowin 已经在运行。"));
        }
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::ShowRequested, &app, bringToFront);
    SetUpApplication();

    WindowRegistry windows(folder);
    addProgramWindows(windows);

    auto* main = windows.window<Main>(QStringLiteral("main"));
    // The exit timer ends the program at once: nothing is saved, nothing asked.
    QObject::connect(main, &Main::ProgramEnd, &app, [] { QCoreApplication::exit(0); });
    main->Show();
    return app.exec();
}
