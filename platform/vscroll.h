#pragma once

#include <cstdint>

#include <QString>

#include "platform/control.h"

class QTimer;

// A skinned vertical scroll bar with a position from 0 (top) to 100 (bottom).
// It reports every change of its position, also one the program makes, and
// sizes its thumb from the share of the content that is in view.
//
// The user drags the thumb, clicks the arrows for a step or the track for a
// page (both repeat while held) and turns the wheel, over the bar or over the
// viewport it stands in: the text there takes no input of its own.
class VScroll : public Control {
    Q_OBJECT

public:
    explicit VScroll(QWidget* parent, const QString& name = {});

    std::int16_t ScrollValue() const;
    // Clamped to 0..100. Raises ScrollChange on every write, the same value
    // included: a reset writes its value and relies on the report to put the
    // content back.
    void setScrollValue(std::int16_t value);
    // The share of the content in view, in percent, as decimal text ("17.64192").
    // A text that is no positive number keeps the thumb as it was.
    const QString& ThumbPercent() const;
    void setThumbPercent(const QString& percent);

    // The parts of the bar, in pixels of the bar: the two arrow buttons, the
    // track between them and the thumb on it.
    QRect upArrow() const;
    QRect downArrow() const;
    QRect track() const;
    QRect thumb() const;

signals:
    void ScrollChange();
    // The bar took the focus, from a click on it.
    void GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    enum class Region { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };

    // A move by the user: reported only when the value really changes.
    void moveTo(int value);
    void step();
    int pageStep() const;
    int thumbLength() const;
    Region regionAt(QPoint at) const;
    void turnWheel(QWheelEvent* event);

    std::int16_t value_ = 0;
    QString thumbPercent_;
    double share_;
    Region pressed_ = Region::None;
    QPoint pointer_;
    int grip_ = 0;
    int wheelRest_ = 0;
    QTimer* repeat_;
};
