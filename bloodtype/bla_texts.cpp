/*
 * Builds the four-blood-type window's own texts for a stored type from 1 to 4, in the order A, B,
 * AB, O. Each joins a fixed heading to a paragraph looked up by key in one resource text file,
 * which is opened once on first use. Any type outside that range yields an empty string.
 */
#include "bloodtype/bla_texts.h"

#include "shell/textfile.h"

namespace bla_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/bloodtype/bla.txt"));
    return file;
}

bool known(int type)
{
    return type >= 1 && type <= 4;
}

} // namespace

QString typeName(int type)
{
    static const QString names[] = {QStringLiteral("A型血"), QStringLiteral("B型血"),
                                    QStringLiteral("AB型血"), QStringLiteral("O型血")};
    return known(type) ? names[type - 1] : QString();
}

QString summary(int type)
{
    static const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"),
                                      QStringLiteral("AB"), QStringLiteral("O")};
    if (!known(type))
        return {};
    // For type 3 this is the heading naming AB, then the paragraph keyed "summary 3".
    return QStringLiteral("对%1型血型性格的一般说法是：\r\n").arg(letters[type - 1]) +
           texts().paragraph(QStringLiteral("summary %1").arg(type));
}

QString testHeading(int type)
{
    if (!known(type))
        return {};
    return QStringLiteral("2.您是%1，看看血型分析理论对你和他的组合有什么见解"
                          "（选择他的血型，详细请参考血型组合分析）：")
        .arg(typeName(type));
}

QString designSketch()
{
    return QStringLiteral("       善解人意的A血型\r\n\r\n") +
           texts().paragraph(QStringLiteral("design sketch"));
}

} // namespace bla_texts
