#pragma once

#include <QFont>
#include <QString>

// The designs name Windows fonts; this machine has free fonts of the same kind.
namespace fonts {

inline const QString Song = QStringLiteral("宋体");
inline const QString Kai = QStringLiteral("楷体_GB2312");
inline const QString ArialNarrow = QStringLiteral("Arial Narrow");
// The face that draws the printable ASCII characters of Song and Kai.
inline const QString LatinFace = QStringLiteral("Kerrowin Latin");
// The face of the ideographs in the program's texts that Song's font lacks.
inline const QString MingFace = QStringLiteral("Kerrowin Ming");

// Gives the font configuration only the folders of the fonts below, with the
// system's rendering defaults. Call once, before the application object.
void UseOnlyTheProgramsFonts();

// Adds the faces compiled into the program to the font configuration and maps
// the designed family names onto them and installed fonts. Call once, after
// the application object exists and before any font is used.
void InstallSubstitutions();

// Designed points at 96 dpi: 9 pt is 12 px, 10.5 pt is 14 px, 8 pt is 11 px.
int pixelSizeForPoints(double points);

// A designed font, sized in pixels so layouts do not drift with the screen's
// dpi; the narrow face by points worth those pixels, so its text lays out at
// its own line height rather than one em.
QFont designFont(const QString& family, double points, bool bold = false);

// The font a control has when its design gives none.
QFont defaultFont();

} // namespace fonts
