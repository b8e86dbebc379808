#include "tests/support/textfit.h"

#include <algorithm>

#include <QRect>
#include <QWidget>

#include "platform/fixedpitchtext.h"
#include "platform/label.h"
#include "platform/textbox.h"

namespace {

bool onlyBlanks(const QString& line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

// How far down the box its text is seen, in pixels from the text area's top:
// all of the area, or down to the top of the cover where the cover lies over it.
int seenHeight(const QWidget& box, const QRect& area, const QWidget* cover)
{
    const QWidget* window = box.window();
    if (!cover || !cover->isVisibleTo(window))
        return area.height();
    const QRect over(box.mapFrom(window, cover->mapTo(window, QPoint())), cover->size());
    if (!over.intersects(area))
        return area.height();
    return std::clamp(over.top() - area.top(), 0, area.height());
}

QStringList cut(const FixedPitchText& text, int seen)
{
    QStringList lines;
    for (int n = 0; n < text.lineCount(); ++n) {
        const QString& line = text.lines()[n];
        if ((n + 1) * text.pitch() > seen && !onlyBlanks(line))
            lines << QStringLiteral("%1: %2").arg(n + 1).arg(line);
    }
    return lines;
}

} // namespace

QStringList linesCut(const TextBox& box, const QWidget* cover)
{
    return cut(box.layout(), seenHeight(box, box.textArea(), cover));
}

QStringList linesCut(const Label& label, const QWidget* cover)
{
    return cut(label.layout(), seenHeight(label, label.textArea(), cover));
}
