#pragma once

#include <functional>

#include <QObject>

class QWidget;

// Notes what stands when a window is first painted: runs `note` in that
// paint's own moment, before anything the paint sets going.
class FirstPaintNote : public QObject {
public:
    FirstPaintNote(QWidget& window, std::function<void()> note);

    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> note_;
    bool painted_ = false;
};
