#include "colour/cocha_texts.h"

#include "shell/textfile.h"

namespace cocha_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/colour/cocha.txt"));
    return file;
}

} // namespace

QString restLine()
{
    return texts().paragraph(QStringLiteral("rest"));
}

// Sections [x1] to [x8] are named after the buttons; each holds the heading
// and then the reading.
Reading colourReading(int button)
{
    if (button < 1 || button > ColourCount)
        return {};
    const QStringList paragraphs = texts().paragraphs(QStringLiteral("x%1").arg(button), 2);
    return {paragraphs[0], paragraphs[1]};
}

} // namespace cocha_texts
