#pragma once

#include <span>

#include <QStringList>

#include "assets/workshop/picturetable.h"

class QImage;
class QString;

// The picture as a window draws it once saved in the format and read back:
// what a ".pixels" resource holds. A null image if it cannot be saved.
QImage asDrawn(const QImage& image, Format format);

// Paints every picture of the table and saves it: program-folder pictures
// under the program folder, resource pictures into the resource folder beside
// a pictures.qrc that lists them under the prefix /pictures. Returns one
// message per picture or file that could not be written.
QStringList writePictures(std::span<const Picture> pictures, const QString& resourceFolder,
                          const QString& programFolder);
