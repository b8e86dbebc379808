#include "platform/form.h"

#include <QBackingStore>
#include <QEventLoop>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/iconicstart.h"
#include "platform/offthetaskbar.h"
#include "platform/regionpaint.h"
#include "platform/twips.h"

Form::Form(const QString& name, float clientWidth, float clientHeight, BorderStyle border)
    : border_(border), backColor_(colors::ButtonFace)
{
    setObjectName(name);
    switch (border) {
    case BorderStyle::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case BorderStyle::Sizable:
        setWindowFlags(Qt::Window);
        break;
    case BorderStyle::FixedToolWindow:
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        break;
    }
    // Its paint covers all it is asked to: a background filled before it
    // would be painted over at once.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(fonts::defaultFont());
    setWidth(clientWidth);
    setHeight(clientHeight);
}

Form::~Form()
{
    if (modalLoop_)
        modalLoop_->quit();
}

void Form::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Form::setBackColor(std::uint32_t colour)
{
    backColor_ = colour;
    update();
}

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::Show()
{
    Load();
    // A window minimised earlier keeps that state while hidden, and the window
    // system may restore it without telling us; shown so, it would come back
    // as an icon or stay one.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) {
        if (windowType() == Qt::Tool)
            KeepOffTheTaskbar(*this);
        ClearIconicStart(*this);
    }
    show();
    raise();
    activateWindow();
}

void Form::showModal()
{
    Load();
    if (modalLoop_) {
        // Already waited on further down the stack: the caller there resumes.
        return;
    }
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    const QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        modalLoop_ = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Form::centerOnScreen()
{
    const QRect screen = this->screen()->geometry();
    Move(twips::fromPixels(screen.x() + (screen.width() - width()) / 2),
         twips::fromPixels(screen.y() + (screen.height() - height()) / 2));
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The region to paint leaves out the controls that paint all of
    // themselves.
    paintRectangleByRectangle(painter, event->region(), [&](const QRect& part) {
        painter.fillRect(part, colors::toQColor(backColor_));
        if (!picture_.isNull())
            painter.drawPixmap(part.topLeft(), picture_, part);
    });
}

void Form::applyWindowSize(QSize pixels)
{
    if (border_ == BorderStyle::Sizable) {
        // Free of the fixed size every control starts with.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(pixels);
    } else {
        setFixedSize(pixels);
    }
}

void Form::hideEvent(QHideEvent* event)
{
    Control::hideEvent(event);
    // The program keeps its windows and hides them between visits; each
    // would hold a whole picture of itself all the while. The next show
    // sizes the image again and paints it whole, as a first show does.
    if (isWindow() && !event->spontaneous()) {
        if (QBackingStore* store = backingStore())
            store->resize(QSize(0, 0));
    }
    if (modalLoop_)
        modalLoop_->quit();
}
