#include <cstdio>

#include <QGuiApplication>
#include <QStringList>

#include "assets/workshop/picturetable.h"
#include "assets/workshop/workshop.h"

int main(int argc, char** argv)
{
    // Always offscreen, even on a desktop: the build has no display to rely
    // on, and text must be laid out the same way on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: picture_workshop <resource-dir> <program-folder>\n", stderr);
        return 2;
    }
    const QStringList errors = writePictures(pictureTable(), arguments[1], arguments[2]);
    for (const QString& error : errors)
        std::fprintf(stderr, "picture_workshop: %s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}
