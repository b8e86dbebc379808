#pragma once

#include <array>
#include <cstdint>

#include <QFont>

#include "controls/leavewatchedbutton.h"

class Image;
class Label;
class PropertyBag;
struct DesignHost;

// The skinned option button: a round bullet at its left edge and the caption
// 480 twips in. Choosing one by a click makes it the only chosen option button
// of its whole window, whatever containers the others sit in; writing Value
// from code changes this button alone. The pointer's leaving is watched from
// the start.
class xpradiobutton : public LeaveWatchedButton {
    Q_OBJECT

public:
    // The state pictures of `img`.
    enum Picture {
        UnchosenIdle = 0,
        UnchosenHover = 1,
        UnchosenPressed = 2,
        UnchosenDisabled = 3,
        ChosenIdle = 4,
        ChosenHover = 5,
        ChosenPressed = 6,
        ChosenDisabled = 7,
    };

    explicit xpradiobutton(QWidget* parent, const QString& name = {});

    void setEnabled(bool enabled);
    bool Value() const { return value_; }
    void setValue(bool value);
    QString Caption() const;
    void setCaption(const QString& caption);
    const QFont& Font() const { return font_; }
    void setFont(const QFont& font);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);

    void InitProperties(const DesignHost& host);
    void ReadProperties(const PropertyBag& bag, const DesignHost& host);
    void WriteProperties(PropertyBag& bag, const DesignHost& host) const;

    // The state picture the bullet shows now.
    int shownPicture() const { return shownPicture_; }

    Image* p;
    std::array<Image*, 8> img;
    Label* lbl;

signals:
    // A design-time host stores the instance again when one of its keys changed.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onPress(int button, int shift, float x, float y) override;
    void onMove(int button, int shift, float x, float y) override;
    void onRelease(int button, int shift, float x, float y) override;
    void onClick() override;
    void onLeave() override;

private:
    void ShowIdle();
    void ShowDisabled();
    void showPicture(int index);
    void layOut();

    bool value_ = false;
    std::uint32_t backColor_ = 0;
    std::uint32_t foreColor_ = 0;
    QFont font_;
    int shownPicture_ = UnchosenIdle;
};
