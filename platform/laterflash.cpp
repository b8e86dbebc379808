#include "platform/laterflash.h"

#include <utility>

#include <memory>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QThread>

#include "platform/flashengine.h"

QT_BEGIN_NAMESPACE
// How Qt's own modules, the web engine among them, set the context that every
// OpenGL context of the application shares with. Qt's public way to have it,
// Qt::AA_ShareOpenGLContexts, works only before the application object is
// made, and makes the context there: at the start of the program, before its
// bar can show, which is what the later set-up is for.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

// What a control shows where the engine could not be loaded: nothing.
class NoFlash : public FlashControl {
public:
    using FlashControl::FlashControl;

    void Play() override {}
    void Stop() override {}

protected:
    void loadMovie(const QString&) override {}
};

bool onTheApplicationThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The web engine draws through OpenGL contexts that share with one context of
// the application, and its library checks for that context as it loads. A
// program linked with the engine has Qt make it as the application object is
// made, before any window can show; here it is made just before the library
// loads, on the thread that calls this, and goes with the application. False
// where the display's OpenGL makes no context.
bool shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create())
        return false;
    context->moveToThread(QCoreApplication::instance()->thread());
    qt_gl_set_global_share_context(context.release());
    // After the web engine's own end, which it registers later.
    qAddPostRoutine([] {
        QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
    return true;
}

} // namespace

LaterFlash::LaterFlash(const QString& library, QString emulatorFolder, bool (*threadedOpenGL)())
    : library_(library), emulatorFolder_(std::move(emulatorFolder)),
      threadedOpenGL_(threadedOpenGL), setUp_([this] { load(); }, [this] { finish(); })
{
    // A symbol missing from the program fails the load, not a later call.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    connect(&setUp_, &LaterSetUp::ready, this, &LaterFlash::ready);
}

void LaterFlash::setUpAfterFirstPaint(QWidget& window)
{
    setUp_.afterFirstPaint(window);
}

FlashControlMaker LaterFlash::maker()
{
    return [this](QWidget* parent, const QString& name,
                  const FlashSettings& settings) -> FlashControl* {
        setUp_.setUp();
        if (engine_)
            return engine_(parent, name, settings);
        return new NoFlash(parent, name);
    };
}

void LaterFlash::load()
{
    // Some drivers make no context outside the application's thread, and Qt's
    // GLX layer says so; there the context and the library wait for finish().
    if (!onTheApplicationThread() && !threadedOpenGL_())
        return;
    if (shareOpenGLContexts())
        library_.load();
}

void LaterFlash::finish()
{
    if (!QOpenGLContext::globalShareContext()) {
        if (!shareOpenGLContexts()) {
            qWarning("No OpenGL context could be made for the Flash engine, and no movie "
                     "will show");
            return;
        }
        library_.load();
    }
    const auto maker =
        reinterpret_cast<flashengine::Maker>(library_.resolve(flashengine::MakerName));
    if (!maker) {
        qWarning("The Flash engine could not be loaded, and no movie will show: %s",
                 qPrintable(library_.errorString()));
        return;
    }
    maker(emulatorFolder_, engine_);
}
