#pragma once

#include <cstddef>
#include <vector>

#include <QLatin1StringView>

namespace pictures {

namespace detail {

inline std::vector<QLatin1StringView>& names()
{
    static std::vector<QLatin1StringView> made;
    return made;
}

} // namespace detail

// Every picture name made so far, in the order they were made.
inline const std::vector<QLatin1StringView>& everyName()
{
    return detail::names();
}

// The name of a picture the windows show: a resource compiled into the
// programs (":/pictures/minimise.pixels") or a file of the program folder,
// relative to the folder ("/images/heart.jpg"). A folder names the pictures
// of its windows in its own pictures.h, one `inline const Name` each, and
// the name enters everyName() as it is made: the check that the build
// delivers every name finds it there, with no list of names to keep.
class Name : public QLatin1StringView {
public:
    template <std::size_t N> Name(const char (&path)[N]) : QLatin1StringView(path, qsizetype(N - 1))
    {
        detail::names().push_back(*this);
    }
};

} // namespace pictures
