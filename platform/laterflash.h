#pragma once

#include <QLibrary>
#include <QObject>
#include <QOpenGLContext>
#include <QString>

#include "platform/flashcontrol.h"
#include "platform/latersetup.h"

class QWidget;

// The Flash controls of a program whose window is painted before the Flash
// engine is there: the engine's library (`flashengine.h`), and the web engine
// with it, is loaded in the background after the window's first paint and set
// up on this object's thread. A control asked for sooner waits for the
// set-up. Where OpenGL cannot be used off the application's thread, the
// OpenGL context the web engine needs, and the library after it, are made on
// that thread, still after the first paint. Where the library cannot be
// loaded or no OpenGL context made, the reason goes to the program's log and
// the controls stay empty.
class LaterFlash : public QObject {
    Q_OBJECT

public:
    // `library` is the engine's file; the controls find the emulator in
    // `emulatorFolder`. `threadedOpenGL` tells whether an OpenGL context may be
    // made on another thread.
    LaterFlash(const QString& library, QString emulatorFolder,
               bool (*threadedOpenGL)() = &QOpenGLContext::supportsThreadedOpenGL);

    // Starts the set-up once `window` has been painted for the first time.
    void setUpAfterFirstPaint(QWidget& window);
    // Makes the controls; it must not outlive this object.
    FlashControlMaker maker();

    // Whether the engine is set up, loaded or not.
    bool isSetUp() const { return setUp_.isDone(); }

signals:
    void ready();

private:
    void load();
    void finish();

    QLibrary library_;
    const QString emulatorFolder_;
    bool (*const threadedOpenGL_)();
    FlashControlMaker engine_;
    LaterSetUp setUp_;
};
