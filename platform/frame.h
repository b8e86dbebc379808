#pragma once

#include <cstdint>

#include "platform/control.h"

// A plain container with an optional caption and the platform's etched border;
// the controls inside it are placed from its top-left corner.
class Frame : public Control {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent, const QString& name = {});

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption's colour.
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    bool hasBorder() const { return border_; }
    void setBorder(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
    bool border_ = true;
};
