#include "controls/skinpieces.h"

#include <QPainter>
#include <QPixmap>

std::array<SkinPiece, 9> nineSlice(QSizeF target, QSizeF source, qreal corner)
{
    const qreal w = target.width();
    const qreal h = target.height();
    const qreal sw = source.width();
    const qreal sh = source.height();
    const qreal c = corner;
    // The far edges are computed once, in single precision, as the designs do.
    const qreal right = static_cast<float>(w - c);
    const qreal bottom = static_cast<float>(h - c);
    const qreal innerW = static_cast<float>(w - 2 * c);
    const qreal innerH = static_cast<float>(h - 2 * c);
    return {{
        {{0, 0, c, c}, {0, 0, c, c}},
        {{right, 0, c, c}, {sw - c, 0, c, c}},
        {{right, bottom, c, c}, {sw - c, sh - c, c, c}},
        {{0, bottom, c, c}, {0, sh - c, c, c}},
        {{c, 0, innerW, c}, {c, 0, sw - 2 * c, c}},
        {{right, c, c, innerH}, {sw - c, c, c, sh - 2 * c}},
        {{0, c, c, innerH}, {0, c, c, sh - 2 * c}},
        {{c, bottom, innerW, c}, {c, sh - c, sw - 2 * c, c}},
        {{c, c, innerW, innerH}, {c, c, sw - 2 * c, sh - 2 * c}},
    }};
}

void drawPieces(QPainter& painter, const QPixmap& picture, std::span<const SkinPiece> pieces,
                qreal unit)
{
    if (picture.isNull())
        return;
    // Source rectangles are in the picture's own pixels scaled like the targets.
    for (const SkinPiece& piece : pieces) {
        if (piece.target.width() <= 0 || piece.target.height() <= 0)
            continue;
        const QRectF target(piece.target.topLeft() * unit, piece.target.size() * unit);
        const QRectF source(piece.source.topLeft() * unit, piece.source.size() * unit);
        painter.drawPixmap(target, picture, source);
    }
}
