#pragma once

#include <span>

class QImage;

// Where a finished picture goes: a file of the program folder, read at run
// time, or a resource compiled into the programs (":/pictures/<path>").
enum class Destination { ProgramFolder, Resource };

// JPEG for pictures without transparency, GIF where the programs expect a GIF,
// PNG for a resource that needs lossless pixels with alpha.
enum class Format { Jpeg, Gif, Png };

struct Picture {
    Destination destination;
    const char* path; // relative to the program folder, or the resource's name
    Format format;
    QImage (*paint)();
};

// Every picture the programs use, one row each.
std::span<const Picture> pictureTable();
