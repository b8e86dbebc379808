#pragma once

#include <cstdint>

#include "platform/control.h"
#include "platform/fixedpitchtext.h"

// A box of text shown at the fixed line pitch. The program fills it and the user
// reads it: it takes no typing.
class TextBox : public Control {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent, const QString& name = {});

    const QString& Text() const { return text_.text(); }
    void setText(const QString& text);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    std::uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void setBackColor(std::uint32_t colour);
    bool hasBorder() const { return border_; }
    void setBorder(bool border);
    void setDesignFont(const QFont& font);

    // The text as laid out at the box's width when the text, the font or the
    // size last changed, also while the box is hidden.
    const FixedPitchText& layout() const { return text_; }
    // Where the text goes, in pixels of the box: inside the border and margin.
    QRect textArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void geometryApplied() override;

private:
    FixedPitchText text_;
    bool multiLine_ = false;
    std::uint32_t foreColor_;
    std::uint32_t backColor_;
    bool border_ = true;
};
