#include "platform/flashengine.h"

#include <type_traits>

#include "platform/shockwaveflash.h"

extern "C" Q_DECL_EXPORT void kerrowinFlashMaker(const QString& emulatorFolder,
                                                 FlashControlMaker& maker)
{
    maker = ShockwaveFlash::maker(emulatorFolder);
}
static_assert(std::is_same_v<decltype(&kerrowinFlashMaker), flashengine::Maker>);
