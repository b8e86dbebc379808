#include <memory>

#include <QApplication>
#include <QIcon>

#include "companions/musicplayer/musicplayerbar.h"
#include "companions/musicplayer/pictures.h"
#include "platform/appsetup.h"
#include "platform/displaywait.h"
#include "platform/commondialog.h"
#include "platform/image.h"
#include "platform/latermedia.h"
#include "platform/mmcontrol.h"

int main(int argc, char** argv)
{
    const DisplayWait display;
    QApplication app(argc, argv);
    SetUpApplication();
    // The video window carries the program's icon too.
    QApplication::setWindowIcon(QIcon(CompiledInPicture(pictures::MusicIcon)));

    // The program ends when its last window closes: the bar on exit, or an
    // about box left open after it.
    // The bar is on screen first; the player, with the engine's libraries,
    // is set up after its first paint.
    auto media = std::make_unique<LaterMediaControl>(&MMControl::LoadEngine,
                                                     [] { return std::make_unique<MMControl>(); });
    LaterMediaControl& player = *media;
    MusicPlayerBar bar(std::make_unique<FileOpenDialog>(), std::move(media));
    player.setUpAfterFirstPaint(bar);
    bar.Show();
    return app.exec();
}
