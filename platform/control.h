#pragma once

#include <QWidget>

// What every control of a designed window has: a place in twips, kept as the
// fractional values the program sets, and the designed mouse events, with
// coordinates in twips. A control keeps its mouse events to itself; they never
// reach the container beneath it.
class Control : public QWidget {
    Q_OBJECT

public:
    // Labels and images are drawn on their container: they always lie below the
    // container's other controls, whatever order they were made in.
    enum class Layer { Windowed, Windowless };
    // The unit of the coordinates a control's mouse events carry.
    enum class Scale { Twips, Pixels };

    explicit Control(QWidget* parent = nullptr, Layer layer = Layer::Windowed);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float value);
    void setTop(float value);
    void setWidth(float value);
    void setHeight(float value);
    void Move(float left, float top);
    void Move(float left, float top, float width, float height);

    // The control's own settings, whatever its container's state.
    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

    bool isWindowless() const { return layer_ == Layer::Windowless; }

    void setMouseScale(Scale scale) { scale_ = scale; }

signals:
    void Click();
    void DblClick();
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    // The designed codes of a mouse event: button 1 left, 2 right, 4 middle
    // (a mask for moves); shift 1 Shift, 2 Ctrl, 4 Alt.
    static int buttonCode(Qt::MouseButtons buttons);
    static int shiftCode(Qt::KeyboardModifiers modifiers);
    // A point of the widget in the control's mouse scale.
    QPointF toScale(QPointF pixels) const;

    // Where the children's (0, 0) lies within this control, in pixels: inside a
    // border, where the container has one.
    virtual QPoint clientOrigin() const { return {}; }
    void applyGeometry();
    // After every placing or sizing, also of a hidden control, which hears of
    // no resize until it is shown.
    virtual void geometryApplied() {}
    // A window takes its designed client size as fixed; one the user may
    // resize only starts at it.
    virtual void applyWindowSize(QSize pixels) { setFixedSize(pixels); }

    // What a control makes of its mouse input. The event handlers work out the
    // designed codes, the coordinates in the mouse scale and the clicks once
    // for every control; a control with a look of its own overrides these.
    // Each default raises its event.
    virtual void onPress(int button, int shift, float x, float y);
    virtual void onMove(int button, int shift, float x, float y);
    virtual void onRelease(int button, int shift, float x, float y);
    // A left release inside after a left press; a handler of the release may
    // have deleted the control, and then it never comes.
    virtual void onClick();
    // The second press of a double click: DblClick for the left button, and
    // its release is no second Click.
    virtual void onDoubleClick(int button, int shift, float x, float y);
    // Qt delivers the second press of a double click as a double-click event
    // in place of a press. A control that counts each click of a double click
    // takes it for a press like the first, whose release clicks.
    void setDoubleClickAsTwoClicks(bool twoClicks) { doubleClickAsTwoClicks_ = twoClicks; }

    void connectNotify(const QMetaMethod& signal) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool placed_ = false;
    bool pressed_ = false;
    bool doubleClickAsTwoClicks_ = false;
    Layer layer_;
    Scale scale_ = Scale::Twips;
};
