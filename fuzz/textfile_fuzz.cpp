// The text-resource loader on any file content: whatever a file holds, the
// loader answers every section with whole lines and the number asked for.
#include <cstdint>

#include <QRegularExpression>

#include "fuzz/fuzzsupport.h"
#include "shell/textfile.h"

namespace {

// "[key]" with a key of at least one character.
bool isSectionLine(const QString& line)
{
    return line.size() > 2 && line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

void checkParagraphs(const QStringList& paragraphs)
{
    for (const QString& paragraph : paragraphs) {
        FUZZ_CHECK(!paragraph.contains(QLatin1Char('\n')));
        FUZZ_CHECK(!isSectionLine(paragraph));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::scratchFolder().path(QStringLiteral("/config/text.txt"));
    const QByteArray content = fuzz::bytes(data, size);
    fuzz::writeFile(path, content);
    const TextFile file(path);

    // Every key the content could name, and one it does not.
    QStringList keys{QStringLiteral("article"), QString()};
    static const QRegularExpression section(QStringLiteral("^\\[(.*)\\]\\r?$"),
                                            QRegularExpression::MultilineOption);
    for (auto it = section.globalMatch(QString::fromUtf8(content)); it.hasNext();)
        keys << it.next().captured(1);
    for (const QString& key : keys) {
        const QStringList all = file.paragraphs(key);
        checkParagraphs(all);
        FUZZ_CHECK(all.isEmpty() || !all.last().isEmpty());
        for (const qsizetype count : {0, 1, 3}) {
            const QStringList exact = file.paragraphs(key, count);
            FUZZ_CHECK(exact.size() == count);
            checkParagraphs(exact);
        }
        FUZZ_CHECK(!file.paragraph(key).contains(QLatin1Char('\n')));
    }
    return 0;
}
