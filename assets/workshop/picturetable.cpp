#include "assets/workshop/picturetable.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Filled while the painter files' rows are constructed, before main().
std::vector<Picture>& registeredPictures()
{
    static std::vector<Picture> pictures;
    return pictures;
}

} // namespace

PictureRows::PictureRows(std::initializer_list<Picture> rows)
{
    registeredPictures().insert(registeredPictures().end(), rows);
}

std::vector<Picture> pictureTable()
{
    std::vector<Picture> table = registeredPictures();
    std::ranges::sort(table, {}, [](const Picture& picture) {
        return std::pair(picture.destination, std::string_view(picture.path));
    });
    return table;
}
