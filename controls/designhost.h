#pragma once

#include <QFont>
#include <QString>

class QWidget;

// What a window gives each skinned control it hosts when the control's design
// values are read or written: the window's font, which a control without a
// stored font takes, and the instance's name, which is a new instance's caption.
struct DesignHost {
    QFont ambientFont;
    QString displayName;

    // The host of a control placed on a window (or standing alone, in a test).
    static DesignHost of(const QWidget& control);
};
