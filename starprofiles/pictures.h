#pragma once

#include "platform/picturename.h"

// The pictures of the star-sign profiles. The workshop paints each one
// (assets/workshop/*_pictures.cpp, by its path).
namespace pictures {

// The two star flowers (animated), the flower cursor (hotspot at its top
// left) and what shows before a sign's symbol.
inline const Name StarFlowerPink(":/pictures/starprofiles/flower_pink.gif");
inline const Name StarFlowerOrange(":/pictures/starprofiles/flower_orange.gif");
inline const Name FlowerCursor(":/pictures/starprofiles/cursor.pixels");
inline const Name SymbolPlaceholder(":/pictures/starprofiles/placeholder.pixels");

// The star signs' symbols, files of the program folder, one per sign label.
inline const Name SymbolBy("/images/by.gif");
inline const Name SymbolJn("/images/jn.gif");
inline const Name SymbolSz("/images/sz.gif");
inline const Name SymbolJx("/images/jx.gif");
inline const Name SymbolSzz("/images/szz.gif");
inline const Name SymbolCn("/images/cn.gif");
inline const Name SymbolTc("/images/tc.gif");
inline const Name SymbolTx("/images/tx.gif");
inline const Name SymbolSs("/images/ss.gif");
inline const Name SymbolMj("/images/mj.gif");
inline const Name SymbolSp("/images/sp.gif");
inline const Name SymbolSy("/images/sy.gif");

} // namespace pictures
