#include "assets/workshop/picturetable.h"

#include <QImage>

#include "assets/workshop/painters.h"

namespace {

const Picture kPictures[] = {
    {Destination::Resource, "main_background.jpg", Format::Jpeg, paintMainBackground},
};

} // namespace

std::span<const Picture> pictureTable()
{
    return kPictures;
}
