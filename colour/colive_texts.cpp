#include "colour/colive_texts.h"

#include <array>

#include "shell/textfile.h"

namespace colive_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/colour/colive.txt"));
    return file;
}

} // namespace

QString restText()
{
    static const QString text = texts().paragraph(QStringLiteral("rest"));
    return text;
}

// Sections [x1] to [x9] are named after the buttons. The 粉色 button's text
// speaks of 粉红色, and the 黄色 text keeps a blank after its first comma and
// after each of its first three full stops: both are the page's own wording.
QString colourText(int button)
{
    static const std::array<QString, ColourCount> table = [] {
        std::array<QString, ColourCount> read;
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = texts().paragraph(QStringLiteral("x%1").arg(i + 1));
        return read;
    }();
    if (button < 1 || button > ColourCount)
        return {};
    return table[static_cast<std::size_t>(button - 1)];
}

} // namespace colive_texts
