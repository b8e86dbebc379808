#pragma once

#include <cstdint>

#include <QString>

#include "shell/designkit.h"

class PictureBox;
class QWidget;
class TextBox;
class VScroll;

// A long text in a fixed viewport: the content panel holding the text is as
// tall as the whole text and only its Top moves, following the scroll bar.
struct ScrollPanel {
    PictureBox* viewport = nullptr;
    PictureBox* content = nullptr;
    TextBox* text = nullptr;
    VScroll* bar = nullptr;

    // After the text is set: text and content take the height H (in twips), and
    // the bar shows only when the content is taller than the viewport.
    void FitScrollBar(float H);
    // Lays the bar out for the heights the caller has set itself.
    void FitScrollBarToContent();
    // Moves the content to where the bar's value says; a content without
    // height stays where it is.
    void ScrollToValue();
};

// Builds a viewer's four controls in the container as every viewer has them,
// each by its design name and place (the viewport's within the container, the
// content's and the bar's within the viewport, the text's within the content): a
// white viewport without border; in it a white content panel without border
// that takes no input, and the bar; in the content a white multi-line text
// without border in 宋体 9 pt that is no tab stop. Other colours are the
// caller's to set.
ScrollPanel makeScrollPanel(QWidget* container, const designkit::Named& viewport,
                            const designkit::Named& content, const designkit::Named& text,
                            const designkit::Named& bar);

// The thumb share as the bar takes it: viewport / content x 100 in single
// precision, as text with at most seven significant digits; empty for a
// content without height, which has no share.
QString thumbPercentText(float viewportHeight, float contentHeight);
// The content's Top for a bar value, in single precision, unrounded.
float scrolledTop(float viewportHeight, float contentHeight, std::int16_t value);
