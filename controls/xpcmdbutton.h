#pragma once

#include <cstdint>

#include <QFont>
#include <QPixmap>

#include "platform/control.h"

class Label;
class PictureClip;
class PropertyBag;
class Timer;
struct DesignHost;

// The skinned command button. Its face is one cell of a five-cell strip
// (normal, pressed, disabled, hover, default) stretched to the button's size
// around 3-pixel borders, with the caption centred on it. The pointer's leaving
// is noticed by polling it every 10 ms from the first move over the button.
// Mouse coordinates are pixels.
class xpcmdbutton : public Control {
    Q_OBJECT

public:
    // The cells of the face strip.
    enum Cell : std::int16_t { Normal = 0, Pressed = 1, Disabled = 2, Hover = 3, Default = 4 };

    explicit xpcmdbutton(QWidget* parent, const QString& name = {});

    void setEnabled(bool enabled);
    // The look while the pointer is away: 1 the default face, 0 the normal one.
    std::int32_t State() const { return state_; }
    void setState(std::int32_t state);
    QString Caption() const;
    void setCaption(const QString& caption);
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font);

    void InitProperties(const DesignHost& host);
    void ReadProperties(const PropertyBag& bag, const DesignHost& host);
    void WriteProperties(PropertyBag& bag, const DesignHost& host) const;

    // The strip cell the face shows now.
    std::int16_t shownCell() const { return shownCell_; }

    Label* lbl;
    Timer* Timer1;
    PictureClip* pc;

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseOut();
    // A design-time host stores the instance again when one of its keys changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void DrawIdle();
    void DrawCell(std::int16_t n);
    void layOut();
    void onPress(int button, int shift, float x, float y);
    void onMove(int button, int shift, float x, float y);
    void onRelease(int button, int shift, float x, float y);
    void Timer1_Timer();

    std::int32_t state_ = 0;
    std::int16_t idleCell_ = Normal;
    std::int16_t shownCell_ = Normal;
    QFont font_;
    bool leftDown_ = false;
    // What was last painted; repaints show it again rather than drawing anew.
    QPixmap canvas_;
};
