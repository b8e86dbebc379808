#pragma once

#include <cstdint>

#include "platform/control.h"
#include "platform/fixedpitchtext.h"

// One entry of the navigation menu: a flat bar with its caption that lights up
// under the pointer and raises ItemClick with its index when chosen. A switched
// off entry shows its caption greyed, stays flat and raises nothing.
class SmartNetXpButton : public Control {
    Q_OBJECT

public:
    // The look every entry of the menu stores.
    struct Look {
        std::uint32_t backcolor = 0xF8DDFF;
        std::uint32_t backcolorpop = 0xFEC9FA;
        std::uint32_t backcolorpush = 0xFFFCE8;
        std::uint32_t edgecolor = 0x8000FF;
        std::uint32_t shadowcolor = 0x6000BF;
        int captionoffsetleft = 4;
        int captionoffsettop = 2;
        int captionoffsetright = 2;
        int captionoffsetbottom = 2;
    };

    SmartNetXpButton(QWidget* parent, int index, QString caption, const Look& look);

    int Index() const { return index_; }
    const QString& Caption() const { return caption_; }
    const Look& look() const { return look_; }
    bool ItemEnabled() const { return itemEnabled_; }
    void setItemEnabled(bool enabled);

signals:
    void ItemClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QString caption_;
    Look look_;
    bool itemEnabled_ = true;
    bool hover_ = false;
    bool pushed_ = false;
};
