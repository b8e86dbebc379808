#include "companions/bar/screentip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

namespace {

// The text broken into lines of at most `width` pixels: between words where
// it can be, within a word where it must.
QString linesWithin(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

class ScreenWideTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || widget->toolTip().isEmpty())
            return false;
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        const QScreen* screen = QGuiApplication::screenAt(at);
        if (!screen)
            screen = widget->screen();
        // The tip's frame and margin on either side of its text.
        const int frame = 1 + 2 * widget->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
        const int width = screen->availableGeometry().width() - 2 * frame - 2;
        QToolTip::showText(at, linesWithin(widget->toolTip(), QToolTip::font(), width), widget, {},
                           widget->toolTipDuration());
        return true;
    }
};

} // namespace

void KeepToolTipWithinScreen(QWidget& widget)
{
    widget.installEventFilter(new ScreenWideTip(&widget));
}
