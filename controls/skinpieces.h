#pragma once

#include <array>
#include <span>

#include <QRectF>
#include <QSizeF>

class QPainter;
class QPixmap;

// Skinned faces are drawn from small pictures cut into pieces: the corners keep
// their size, the edges and the middle stretch. Every piece is drawn with the
// picture's transparent pixels left undrawn.
struct SkinPiece {
    QRectF target;
    QRectF source;
};

// The nine pieces of a face: corners of `corner` units, top-left, top-right,
// bottom-right and bottom-left corner, then top, right, left and bottom edge,
// then the middle. Target and source sizes are in the same unit.
std::array<SkinPiece, 9> nineSlice(QSizeF target, QSizeF source, qreal corner);

// Draws the pieces in order; `unit` pixels per unit of the pieces' coordinates
// (1 for pixels, 1/15 for twips).
void drawPieces(QPainter& painter, const QPixmap& picture, std::span<const SkinPiece> pieces,
                qreal unit = 1.0);
