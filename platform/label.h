#pragma once

#include <cstdint>

#include "platform/control.h"
#include "platform/fixedpitchtext.h"

// A caption drawn on its container, wrapped to the label's width at the fixed
// line pitch.
class Label : public Control {
    Q_OBJECT

public:
    enum class BackStyle { Transparent = 0, Opaque = 1 };
    using Align = FixedPitchText::Align;

    explicit Label(QWidget* parent, const QString& name = {});

    const QString& Caption() const { return text_.text(); }
    void setCaption(const QString& caption);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);
    Align Alignment() const { return alignment_; }
    void setAlignment(Align alignment);
    void setDesignFont(const QFont& font);

    // The caption as laid out at the label's width when the caption, the font
    // or the size last changed, also while the label is hidden.
    const FixedPitchText& layout() const { return text_; }
    // Where the caption goes, in pixels of the label: all of it, as a label
    // has neither border nor margin.
    QRect textArea() const { return rect(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void geometryApplied() override;

private:
    FixedPitchText text_;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
    BackStyle backStyle_ = BackStyle::Opaque;
    Align alignment_ = Align::Left;
};
