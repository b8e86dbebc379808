#pragma once

#include <array>
#include <cstdint>

#include <QFont>

#include "controls/skinpieces.h"
#include "platform/control.h"

class Image;
class Label;
class PropertyBag;
struct DesignHost;

// A captioned frame with a thin line and bent corners, holding the controls a
// window places in it. Its caption sits on the frame's top line, in blue while
// enabled. Mouse coordinates are pixels: the caption's own while the pointer is
// on it, the box's elsewhere. Only the caption is clicked.
class xpgroupbox : public Control {
    Q_OBJECT

public:
    explicit xpgroupbox(QWidget* parent, const QString& name = {});

    void setEnabled(bool enabled);
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    QString Caption() const;
    void setCaption(const QString& caption);

    void InitProperties(const DesignHost& host);
    void ReadProperties(const PropertyBag& bag, const DesignHost& host);
    void WriteProperties(PropertyBag& bag, const DesignHost& host) const;

    // Where the eight pieces of the frame picture go in a box of w x h pixels
    // whose top line lies t pixels down.
    static std::array<SkinPiece, 8> framePieces(int w, int h, int t);

    Label* lbl;
    Image* img;

signals:
    // A design-time host stores the instance again when one of its keys changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onClick() override;
    void onDoubleClick(int button, int shift, float x, float y) override;

private:
    void layOutAndDraw();

    QFont font_;
    std::uint32_t backColor_;
    // Where the last layout put the frame's top line; repaints draw it there.
    int drawnTopLine_ = 0;
};
