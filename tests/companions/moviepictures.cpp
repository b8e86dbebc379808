#include "tests/companions/moviepictures.h"

#include <cstdlib>

#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <QWidget>

QImage grabOf(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool waitUntil(const std::function<bool()>& condition, int deadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= deadlineMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool waitForChange(QWidget& widget, const QImage& before, int deadlineMs)
{
    return waitUntil([&] { return grabOf(widget) != before; }, deadlineMs);
}

bool showsColour(const QImage& image, QColor colour)
{
    constexpr int Slack = 8;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= Slack &&
                std::abs(pixel.green() - colour.green()) <= Slack &&
                std::abs(pixel.blue() - colour.blue()) <= Slack)
                return true;
        }
    }
    return false;
}
