#pragma once

#include <cstdint>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

// The platform's balloon tooltip for one tool of a target widget: a speech
// balloon whose tail points at the middle of the tool's lower edge. It watches
// the target's mouse events itself, so the target needs no code for it: the
// balloon shows once the pointer rests over the tool's rectangle, even while
// the window is inactive, and goes when the pointer leaves that rectangle, a
// mouse button is pressed or the target is hidden or disabled. It belongs to
// the target and is destroyed with it.
class BalloonTip : public QWidget {
    Q_OBJECT

public:
    explicit BalloonTip(QWidget* target);

    // The tool: its text, and its rectangle in the target's coordinates.
    // An empty text shows no balloon.
    void setTool(const QString& text, const QRect& rect);
    const QString& text() const { return text_; }
    QRect toolRect() const { return toolRect_; }

    // Text wider than this many pixels wraps at word breaks (between any two
    // Chinese characters); a single longer word keeps its width. Unset, only
    // the text's own line breaks start new lines.
    void setMaxTipWidth(int pixels);
    // Colours as 0xBBGGRR or a system colour.
    void setTipBkColor(std::uint32_t colour);
    void setTipTextColor(std::uint32_t colour);
    std::uint32_t tipBkColor() const { return bkColor_; }
    std::uint32_t tipTextColor() const { return textColor_; }

    QWidget* target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pointerAt(QPoint position);
    void popUp();
    void popDown();

    QWidget* target_;
    QString text_;
    QRect toolRect_;
    int maxTipWidth_ = -1;
    std::uint32_t bkColor_;
    std::uint32_t textColor_;
    QTimer restTimer_;
    QPoint pointer_;
    bool pointerOver_ = false;
    // The balloon as last laid out; its opaque pixels are also its shape.
    QImage face_;
};
