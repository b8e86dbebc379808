#pragma once

#include <cstdint>

#include <QObject>
#include <QPixmap>

// A picture cut into a grid of equal cells, read one cell at a time. It is
// never shown; its owner draws the cells it fetches.
class PictureClip : public QObject {
    Q_OBJECT

public:
    explicit PictureClip(QObject* parent = nullptr, const QString& name = {});

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture) { picture_ = picture; }
    void setRows(int rows);
    void setCols(int cols);
    int CellWidth() const;
    int CellHeight() const;

    // Cell n, counted along the rows from the top-left; a null picture for an
    // index outside the grid.
    QPixmap GraphicCell(std::int16_t n) const;

private:
    QPixmap picture_;
    int rows_ = 1;
    int cols_ = 1;
};
