// The picture loader on any bytes: a picture file of the program folder may be
// damaged, cut short or replaced by anything.
#include <cstdint>

#include "fuzz/fuzzsupport.h"
#include "platform/picturefile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startGuiApplication();
    fuzz::quietQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::scratchFolder().path(QStringLiteral("/config/picture.rar"));
    fuzz::writeFile(path, fuzz::bytes(data, size));
    const QPixmap picture = ReadPictureFile(path);
    FUZZ_CHECK(picture.isNull() || (picture.width() > 0 && picture.height() > 0));
    return 0;
}
