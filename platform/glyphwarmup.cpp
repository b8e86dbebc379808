#include "platform/glyphwarmup.h"

#include <algorithm>
#include <utility>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

// Long enough to draw a few dozen glyphs, short enough that a click or a key
// waiting behind it goes unnoticed.
constexpr qint64 SliceNs = 2'000'000;

} // namespace

GlyphWarmUp::GlyphWarmUp(const QFont& font, std::function<QStringList()> files, QObject* parent)
    : QObject(parent), font_(font), listFiles_(std::move(files))
{
    // A zero interval: the next slice as soon as the event loop is idle.
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, &GlyphWarmUp::step);
}

void GlyphWarmUp::start()
{
    if (finished_)
        return;
    if (listFiles_)
        files_ = std::exchange(listFiles_, nullptr)();
    slices_.start();
}

void GlyphWarmUp::step()
{
    if (!files_.isEmpty()) {
        readNextFile();
        return;
    }
    if (pending_.isEmpty() && drawn_ == 0) {
        pending_ = counts_.keys();
        std::sort(pending_.begin(), pending_.end(), [this](char32_t a, char32_t b) {
            const qsizetype left = counts_.value(a);
            const qsizetype right = counts_.value(b);
            return left > right || (left == right && a < b);
        });
        counts_.clear();
    }
    drawSome();
    if (drawn_ >= pending_.size()) {
        slices_.stop();
        pending_.clear();
        finished_ = true;
        emit Finished();
    }
}

void GlyphWarmUp::readNextFile()
{
    QFile file(files_.takeFirst());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (const char32_t character : text.toUcs4()) {
        if (character > U' ')
            ++counts_[character];
    }
}

void GlyphWarmUp::drawSome()
{
    QElapsedTimer slice;
    slice.start();
    // The glyphs are cached with the font, whatever they are drawn on.
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setFont(font_);
    while (drawn_ < pending_.size() && slice.nsecsElapsed() < SliceNs) {
        const char32_t character = pending_[drawn_++];
        painter.drawText(QPointF(0, 24), QString::fromUcs4(&character, 1));
    }
}
