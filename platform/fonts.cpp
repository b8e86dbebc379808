#include "platform/fonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QStringList>

namespace fonts {

void InstallSubstitutions()
{
    // The Chinese fonts here draw Latin letters at 12 pixels as a blur of
    // wrong shapes. The designed fonts' Latin glyphs were half an em wide; a
    // face with just those characters at that width comes first, and every
    // other character falls through to the Chinese font after it.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/latin.otf"));
    QFont::insertSubstitutions(Song, QStringList{LatinFace, QStringLiteral("AR PL SungtiL GB"),
                                                 QStringLiteral("AR PL UMing CN"),
                                                 QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(Kai, QStringList{LatinFace, QStringLiteral("AR PL KaitiM GB"),
                                                QStringLiteral("AR PL UKai CN"),
                                                QStringLiteral("WenQuanYi Zen Hei")});
    // The same widths as the designed narrow face, so captions keep their size.
    QFont::insertSubstitutions(ArialNarrow, QStringList{QStringLiteral("Liberation Sans Narrow")});
}

int pixelSizeForPoints(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSizeForPoints(points));
    font.setBold(bold);
    // The designed fonts drew their small sizes as crisp one-pixel strokes; smoothed
    // outlines at 12 pixels turn into a pale blur.
    font.setHintingPreference(QFont::PreferFullHinting);
    if (font.pixelSize() <= 16)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont defaultFont()
{
    return designFont(Song, 9);
}

} // namespace fonts
