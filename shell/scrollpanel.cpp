#include "shell/scrollpanel.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"

namespace {

// The bar stands this far in from the viewport's right edge and ends this far
// above its bottom.
constexpr float BarRightMargin = 15;
constexpr float BarBottomMargin = 37;

void put(Control* control, const designkit::Named& named)
{
    control->setObjectName(named.name);
    designkit::place(control, named.place);
}

} // namespace

void ScrollPanel::FitScrollBar(float H)
{
    text->setHeight(H);
    content->setHeight(H);
    FitScrollBarToContent();
}

void ScrollPanel::FitScrollBarToContent()
{
    const float viewportHeight = viewport->Height();
    const float contentHeight = content->Height();
    // Strictly taller: a content that just fits has nothing to scroll.
    bar->setVisible(contentHeight > viewportHeight);
    bar->setLeft(viewport->Width() - bar->Width() - BarRightMargin);
    bar->setHeight(viewportHeight - BarBottomMargin);
    // A content without height has no share to show; the bar is hidden then
    // and keeps its thumb.
    if (const QString share = thumbPercentText(viewportHeight, contentHeight); !share.isEmpty())
        bar->setThumbPercent(share);
}

void ScrollPanel::ScrollToValue()
{
    if (content->Height() <= 0)
        return;
    content->setTop(scrolledTop(viewport->Height(), content->Height(), bar->ScrollValue()));
}

ScrollPanel makeScrollPanel(QWidget* container, const designkit::Named& viewport,
                            const designkit::Named& content, const designkit::Named& text,
                            const designkit::Named& bar)
{
    ScrollPanel panel;
    panel.viewport = new PictureBox(container);
    panel.viewport->setBorder(false);
    panel.viewport->setBackColor(colors::White);
    put(panel.viewport, viewport);

    // The panel takes no input, so the text in it can be neither focused,
    // selected nor edited: only the bar moves it.
    panel.content = new PictureBox(panel.viewport);
    panel.content->setBorder(false);
    panel.content->setBackColor(colors::White);
    panel.content->setEnabled(false);
    put(panel.content, content);

    panel.text = new TextBox(panel.content);
    panel.text->setMultiLine(true);
    panel.text->setBorder(false);
    panel.text->setBackColor(colors::White);
    panel.text->setDesignFont(fonts::designFont(fonts::Song, 9));
    panel.text->setFocusPolicy(Qt::NoFocus);
    put(panel.text, text);

    panel.bar = new VScroll(panel.viewport);
    put(panel.bar, bar);
    return panel;
}

QString thumbPercentText(float viewportHeight, float contentHeight)
{
    if (contentHeight <= 0)
        return {};
    // The single nearest the true share, rounded once: dividing in single
    // precision first and scaling after rounds twice and can land a digit low
    // (65.33333 instead of 65.33334 for 2940 of 4500).
    const auto share = static_cast<float>(double(viewportHeight) / double(contentHeight) * 100.0);
    return QString::number(double(share), 'g', 7);
}

float scrolledTop(float viewportHeight, float contentHeight, std::int16_t value)
{
    return (viewportHeight - contentHeight) * static_cast<float>(value) / 100.0f;
}
