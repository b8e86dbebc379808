/*
 * Cuts a pixmap into a grid whose row and column counts never fall below 1, so the cell sizes
 * never divide by zero. Pixels beyond the last whole cell belong to no cell.
 */
#include "platform/pictureclip.h"

#include <algorithm>

PictureClip::PictureClip(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

void PictureClip::setRows(int rows)
{
    rows_ = std::max(1, rows);
}

void PictureClip::setCols(int cols)
{
    cols_ = std::max(1, cols);
}

int PictureClip::CellWidth() const
{
    return picture_.width() / cols_;
}

int PictureClip::CellHeight() const
{
    return picture_.height() / rows_;
}

QPixmap PictureClip::GraphicCell(std::int16_t n) const
{
    if (picture_.isNull() || n < 0 || n >= rows_ * cols_)
        return {};
    // In a grid of 3 columns, index 7 gives row 2 and column 1.
    const int row = n / cols_;
    const int col = n % cols_;
    return picture_.copy(col * CellWidth(), row * CellHeight(), CellWidth(), CellHeight());
}
