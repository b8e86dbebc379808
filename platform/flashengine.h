#pragma once

#include "platform/flashcontrol.h"

// The Flash engine's library: the Flash control with the web engine it plays
// in, a file of its own that a program loads when it wants the engine
// (`LaterFlash`), so that no library of the web engine is loaded before the
// program's first window is painted. The library takes the program's own
// platform code (the control's base classes) from the program, which exports
// it.
namespace flashengine {

// Gives the maker of controls that find the emulator in the folder.
using Maker = void (*)(const QString& emulatorFolder, FlashControlMaker& maker);
inline constexpr char MakerName[] = "kerrowinFlashMaker";

} // namespace flashengine
