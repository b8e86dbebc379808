#pragma once

#include <cstdint>

#include <QFont>
#include <QPixmap>

#include "controls/leavewatchedbutton.h"

class Label;
class PictureClip;
class PropertyBag;
struct DesignHost;

// The skinned command button. Its face is one cell of a five-cell strip
// (normal, pressed, disabled, hover, default) stretched to the button's size
// around 3-pixel borders, with the caption centred on it. The pointer's leaving
// is watched from the first move over the button.
class xpcmdbutton : public LeaveWatchedButton {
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
    PictureClip* pc;

signals:
    // A design-time host stores the instance again when one of its keys changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void onPress(int button, int shift, float x, float y) override;
    void onMove(int button, int shift, float x, float y) override;
    void onRelease(int button, int shift, float x, float y) override;
    void onLeave() override;

private:
    void DrawIdle();
    void DrawCell(std::int16_t n);
    void layOut();

    std::int32_t state_ = 0;
    std::int16_t idleCell_ = Normal;
    std::int16_t shownCell_ = Normal;
    QFont font_;
    // What was last painted; repaints show it again rather than drawing anew.
    QPixmap canvas_;
};
