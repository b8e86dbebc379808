#pragma once

#include <cstdint>

#include "platform/control.h"

// The platform's own option button: a round mark and a caption. Choosing one
// clears every other option button of the same container, so a container
// holds at most one chosen option. A click on an unchosen option chooses it
// and raises Click; writing Value true raises Click too, as the platform's
// does; a click on the chosen one changes nothing.
class OptionButton : public Control {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent, const QString& name = {});

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Value() const { return value_; }
    void setValue(bool value);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void onClick() override;

private:
    QString caption_;
    bool value_ = false;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
};
