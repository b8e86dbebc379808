#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>

#include "platform/flashcontrol.h"
#include "platform/latersetup.h"

class QWidget;

// The Flash controls of a program whose window is painted before the Flash
// engine is there: the engine's library (`flashengine.h`), and the web engine
// with it, is loaded in the background after the window's first paint and set
// up on this object's thread. A control asked for sooner waits for the
// set-up. Where the library cannot be loaded, the reason goes to the
// program's log and the controls stay empty.
class LaterFlash : public QObject {
    Q_OBJECT

public:
    // `library` is the engine's file; the controls find the emulator in
    // `emulatorFolder`.
    LaterFlash(const QString& library, QString emulatorFolder, QObject* parent = nullptr);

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
    FlashControlMaker engine_;
    LaterSetUp setUp_;
};
