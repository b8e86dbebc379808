#pragma once

#include <initializer_list>
#include <vector>

#include <QSize>

#include "assets/gifwriter.h"

// Where a finished picture goes: a file of the program folder, read at run
// time, or a resource compiled into the programs (":/pictures/<path>").
enum class Destination { ProgramFolder, Resource };

// JPEG for pictures without transparency, GIF where the programs expect a GIF,
// PNG for lossless pixels with alpha. A still resource whose name ends in
// ".pixels" is kept as the pixels that format decodes to, as a window draws
// them (platform/pixelsfile.h): showing it decodes nothing.
enum class Format { Jpeg, Gif, Png };

struct Picture {
    const char* path; // relative to the program folder, or the resource's name
    QSize size;       // what the painter paints; the windows are laid out for it
    Format format;
    QImage (*paint)();
    Destination destination;
    // An animated GIF's frames, when it is one; paint then gives the first.
    std::vector<GifFrame> (*animate)() = nullptr;
};

// The rows of one painter file. Each assets/workshop/*_pictures.cpp holds one
// of these at namespace scope and its construction adds the rows to the
// table, so a topic brings its pictures without touching a shared file.
class PictureRows {
public:
    PictureRows(std::initializer_list<Picture> rows);
};

// Every picture the programs use, ordered by destination and path so that
// nothing depends on the order in which the painter files were linked.
std::vector<Picture> pictureTable();
