#pragma once

#include "companions/bar/edgesnap.h"
#include "platform/form.h"

// The bar window of a companion program: a skinned strip without border or
// title bar and without a taskbar button, moved by dragging its handles (its
// own surface and some labels) and snapping to the primary screen's edges.
// Each program binds its handles: BeginBarDrag on a press, TrackBarDrag on a
// move.
class BarForm : public Form {
    Q_OBJECT

public:
    explicit BarForm(const QString& name);

    // Where the last left-button press on a handle was, in that handle's
    // coordinates, and whether there has been one yet.
    float DownX() const { return downX_; }
    float DownY() const { return downY_; }
    bool DragArmed() const { return dragArmed_; }

    // Moves the bar to the proposed place, snapped to the screen's edges;
    // the snapped place is written back.
    void MoveControl(float& x, float& y);
    // button: the one button pressed (1 left, 2 right, 4 middle).
    void BeginBarDrag(int button, float x, float y);
    // button: the buttons held, added up.
    void TrackBarDrag(int button, float x, float y);

protected:
    // Takes the press point as the drag's anchor and arms the drag.
    void armBarDrag(float x, float y);

private:
    float downX_ = 0;
    float downY_ = 0;
    bool dragArmed_ = false;
};
