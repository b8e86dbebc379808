#include "companions/bar/barform.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/twips.h"

namespace {

constexpr float BarWidth = 8070;
constexpr float BarHeight = 315;

// The whole primary screen, taskbar included: a bar may sit on the taskbar's
// edge like on any other.
TwipsSize primaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return {twips::fromPixels(size.width()), twips::fromPixels(size.height())};
}

} // namespace

BarForm::BarForm(const QString& name) : Form(name, BarWidth, BarHeight)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void BarForm::MoveControl(float& x, float& y)
{
    const QRect outer = frameGeometry();
    SnapToScreenEdges(x, y, primaryScreen(),
                      {twips::fromPixels(outer.width()), twips::fromPixels(outer.height())});
    Move(x, y);
}

void BarForm::BeginBarDrag(int button, float x, float y)
{
    if (button == 1)
        armBarDrag(x, y);
}

void BarForm::armBarDrag(float x, float y)
{
    downX_ = x;
    downY_ = y;
    dragArmed_ = true;
}

void BarForm::TrackBarDrag(int button, float x, float y)
{
    const float dx = x - downX_;
    const float dy = y - downY_;
    if (button != 1 || !dragArmed_ || (dx == 0 && dy == 0))
        return;
    // The pressed point of the handle stays under the pointer.
    float left = twips::fromPixels(frameGeometry().x()) + dx;
    float top = twips::fromPixels(frameGeometry().y()) + dy;
    MoveControl(left, top);
}
