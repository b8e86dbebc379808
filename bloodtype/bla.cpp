#include "bloodtype/bla.h"

#include <cstdint>

#include "controls/xpgroupbox.h"
#include "platform/image.h"
#include "platform/picturefile.h"
#include "platform/picturepaths.h"
#include "shell/recordfiles.h"
#include "shell/windowregistry.h"

Bla::Bla(WindowRegistry& registry) : TopicWindow(registry, *designOf(QStringLiteral("bla")))
{
    // Both stay empty until the menu brings their pictures.
    Image3 = new Image(groupBox, QStringLiteral("Image3"));
    Image3->Move(240, 3240, 735, 615);
    im = new Image(groupBox, QStringLiteral("im"));
    im->Move(1800, 360, 5535, 3735);
}

void Bla::beforeOpenedFromMenu()
{
    // A missing picture leaves the image as it was; the window opens anyway.
    const ProgramFolder& folder = registry().folder();
    LoadPictureFile(folder.path(pictures::Heart), *Image3);
    LoadPictureFile(folder.path(pictures::Flower), *im);
}

void Bla::afterOpenedFromMenu()
{
    records::PrintLine(registry().folder().path(QStringLiteral("/config/blopt.dat")),
                       std::int16_t(1));
}
