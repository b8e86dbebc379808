#pragma once

#include <array>
#include <cstdint>

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include "platform/control.h"

class BalloonTip;
class PropertyBag;
struct DesignHost;

// The program's push button: a face stretched from one of four small state
// pictures (disabled, normal, hover, pressed), with an optional picture beside
// or above its caption. The control is itself the surface everything is drawn
// on and all input arrives at: it keeps its last drawing until the next
// repaint, and its mouse coordinates are twips. Hover is followed without a
// timer, by holding the mouse capture while the pointer is over the button.
class ROButton : public Control {
    Q_OBJECT

public:
    explicit ROButton(QWidget* parent = nullptr, const QString& name = {});

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // 0 picture left of the caption, 1 picture above it; any other value
    // draws neither when both are present.
    int style() const { return style_; }
    void setStyle(int style);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    using Control::Enabled;
    void setEnabled(bool enabled);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QString& MyToolTip() const { return myToolTip_; }
    void setMyToolTip(const QString& text);

    void UserControl_Resize();
    // Clears the surface and paints a look: 1 normal (disabled when the button
    // is), 2 hover, 3 pressed, 0 disabled; then the picture and caption.
    void PrintB(int VV);
    // Places the picture and the caption over the face already painted.
    void SetText(const QString& text);
    void AssignToolTip(QWidget* hTarget, const QString& sMessage);

    void InitProperties(const DesignHost& host);
    void ReadProperties(const PropertyBag& bag, const DesignHost& host);
    void WriteProperties(PropertyBag& bag, const DesignHost& host) const;

signals:
    // A design-time host stores the instance again when one of its keys changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void onPress(int button, int shift, float x, float y) override;
    void onMove(int button, int shift, float x, float y) override;
    void onRelease(int button, int shift, float x, float y) override;
    void onClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clickStep();
    void drawCanvas();

    // The state pictures, by look: 0 disabled, 1 normal, 2 hover, 3 pressed.
    std::array<QPixmap, 4> im_;
    QPixmap picture_;
    int style_ = 0;
    std::uint32_t foreColor_;
    QString caption_;
    QString myToolTip_;
    bool hover_ = false;
    bool pressed_ = false;
    QPixmap canvas_;
    // The look the canvas is to show, and whether it still has to be drawn.
    int look_ = 1;
    bool stale_ = true;
    QPointer<BalloonTip> tip_;
};
