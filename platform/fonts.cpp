#include "platform/fonts.h"

#include <cmath>
#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include "facedescriptions.h"

namespace fonts {

namespace {

// Where Debian's packages put the fonts the substitutions name (the set-up
// installs them), and the system's defaults for drawing them. Faces that only
// repeat another's characters, in another region's forms or another style, are
// left out: Qt lists every face and sorts them all for a family's fallbacks at
// the first text drawn, which fewer faces make quicker. The font matched for
// every family stays the same.
constexpr char ProgramFontConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/arphic-gbsn00lp</dir>
  <dir>/usr/share/fonts/truetype/arphic-gkai00mp</dir>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <dir>/usr/share/fonts/truetype/wqy</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <selectfont><rejectfont>
    <glob>/usr/share/fonts/truetype/liberation/LiberationSerif*</glob>
    <pattern><patelt name="family"><string>AR PL UKai HK</string></patelt></pattern>
    <pattern><patelt name="family"><string>AR PL UKai TW</string></patelt></pattern>
    <pattern><patelt name="family"><string>AR PL UKai TW MBE</string></patelt></pattern>
    <pattern><patelt name="family"><string>AR PL UMing HK</string></patelt></pattern>
    <pattern><patelt name="family"><string>AR PL UMing TW</string></patelt></pattern>
    <pattern><patelt name="family"><string>AR PL UMing TW MBE</string></patelt></pattern>
    <pattern><patelt name="family"><string>WenQuanYi Zen Hei Mono</string></patelt></pattern>
    <pattern><patelt name="family"><string>WenQuanYi Zen Hei Sharp</string></patelt></pattern>
  </rejectfont></selectfont>
  <alias><family>Sans Serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
</fontconfig>
)";

// The faces compiled into the program, listed with the configuration's fonts
// under their resource names, which Qt reads them from when it first draws
// with them. Qt lists the configuration's fonts when it first needs a font, so
// this comes before. Asking FreeType and fontconfig what a face holds, as
// adding it to Qt's font database does, took a good part of the start; the
// build asked once.
void addCompiledInFaces(FcConfig* config)
{
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (!fonts)
        return;
    const std::pair<const char*, const char*> faces[] = {
        // The Chinese fonts here draw Latin letters at 12 pixels as a blur of
        // wrong shapes. The designed fonts' Latin glyphs were half an em wide; a
        // face with just those characters at that width comes first, and every
        // other character falls through to the Chinese font after it.
        {LatinFaceDescription, ":/fonts/latin.otf"},
        // The few ideographs of our texts that the Song font lacks come from a
        // face of just those, so the large collection they are taken from is
        // not loaded for them.
        {MingFaceDescription, ":/fonts/ming.ttf"},
    };
    for (const auto& [description, resource] : faces) {
        FcPattern* face = FcNameParse(reinterpret_cast<const FcChar8*>(description));
        if (!face)
            continue;
        FcPatternAddString(face, FC_FILE, reinterpret_cast<const FcChar8*>(resource));
        FcPatternAddInteger(face, FC_INDEX, 0);
        if (!FcFontSetAdd(fonts, face))
            FcPatternDestroy(face);
    }
}

} // namespace

void UseOnlyTheProgramsFonts()
{
    // The system's configuration is some sixty files, and its fonts well over
    // a hundred; reading them all and listing them for the first text drawn
    // took more of the start than anything else. If this one cannot be read,
    // the system's stays.
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    const auto* text = reinterpret_cast<const FcChar8*>(ProgramFontConfiguration);
    if (FcConfigParseAndLoadFromMemory(config, text, FcTrue) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

void InstallSubstitutions()
{
    addCompiledInFaces(FcConfigGetCurrent());
    QFont::insertSubstitutions(Song, QStringList{LatinFace, QStringLiteral("AR PL SungtiL GB"),
                                                 MingFace, QStringLiteral("AR PL UMing CN"),
                                                 QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(Kai, QStringList{LatinFace, QStringLiteral("AR PL KaitiM GB"),
                                                QStringLiteral("AR PL UKai CN"),
                                                QStringLiteral("WenQuanYi Zen Hei")});
    // The same widths as the designed narrow face, so captions keep their size;
    // its Chinese, as the designed system drew it, in Song.
    QFont::insertSubstitutions(ArialNarrow, QStringList{QStringLiteral("Liberation Sans Narrow"),
                                                        QStringLiteral("AR PL SungtiL GB")});
}

int pixelSizeForPoints(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    const int pixels = pixelSizeForPoints(points);
    if (family == ArialNarrow) {
        // The Chinese fonts' lines are one em high, and fixed-pitch text lays
        // out at the pixel size. The narrow face's letters, and the Chinese
        // drawn with them, reach further up and down: its text takes the
        // face's own line height, as the designs' labels in it did. Sized in
        // points at the screen's dpi, it is still these pixels, and the
        // layout takes the line height.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        font.setPointSizeF(pixels * 72.0 / dpi);
    } else {
        font.setPixelSize(pixels);
    }
    font.setBold(bold);
    // The designed fonts drew their small sizes as crisp one-pixel strokes; smoothed
    // outlines at 12 pixels turn into a pale blur.
    font.setHintingPreference(QFont::PreferFullHinting);
    if (pixels <= 16)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont defaultFont()
{
    return designFont(Song, 9);
}

} // namespace fonts
