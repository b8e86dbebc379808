#include "bloodtype/bloodanswers_texts.h"

#include <QStringList>

#include "shell/textfile.h"

namespace bloodanswers_texts {

namespace {

const TextFile& texts()
{
    static const TextFile file(QStringLiteral(":/texts/bloodtype/bloodanswers.txt"));
    return file;
}

// The letters of a type in the section keys and the weakness headings.
QString letters(int type)
{
    static const QStringList names = {QStringLiteral("A"), QStringLiteral("B"),
                                      QStringLiteral("AB"), QStringLiteral("O")};
    if (type < 1 || type > names.size())
        return {};
    return names[type - 1];
}

// Section [flaws X] holds the items of type X's list, each five blanks in.
// The lists of A, AB and O open with a blank line above their heading; B's
// is the longest and starts on the heading itself to fit its box.
QString weaknessList(int type)
{
    const QString name = letters(type);
    QString list = type == 2 ? QString() : QStringLiteral("\r\n");
    list += QStringLiteral("    %1型人可能会有的缺点：").arg(name);
    for (const QString& item : texts().paragraphs(QStringLiteral("flaws ") + name))
        list += QStringLiteral("\r\n") + item;
    return list;
}

} // namespace

QString answer(const QString& option)
{
    // Each question's four options run A, B, AB, O, as the quiz lays them out.
    static const QStringList life = {QStringLiteral("oa"), QStringLiteral("ob"),
                                     QStringLiteral("oab"), QStringLiteral("oo")};
    static const QStringList money = {QStringLiteral("oaa"), QStringLiteral("obb"),
                                      QStringLiteral("oaabb"), QStringLiteral("ooo")};
    static const QStringList flaws = {QStringLiteral("oea"), QStringLiteral("oeb"),
                                      QStringLiteral("oeab"), QStringLiteral("oeo")};
    if (const qsizetype at = life.indexOf(option); at >= 0)
        return texts().paragraph(QStringLiteral("life ") + letters(int(at) + 1));
    if (const qsizetype at = money.indexOf(option); at >= 0)
        return texts().paragraph(QStringLiteral("money ") + letters(int(at) + 1));
    if (const qsizetype at = flaws.indexOf(option); at >= 0)
        return weaknessList(int(at) + 1);
    return {};
}

QString characterTopic(int topic, int type)
{
    // [growth X] 人格发展, [traits X] 性格特征, [manner X] the one-line
    // 个性表现 caption, two blanks in.
    static const QStringList topics = {QStringLiteral("growth"), QStringLiteral("traits"),
                                       QStringLiteral("manner")};
    if (topic < 1 || topic > topics.size() || letters(type).isEmpty())
        return {};
    return texts().paragraph(topics[topic - 1] + QLatin1Char(' ') + letters(type));
}

QString coupleText(int her, int his)
{
    // [pair X Y] is her type X with his type Y. The window shows the text one
    // line down in its box.
    if (letters(her).isEmpty() || letters(his).isEmpty())
        return {};
    return QStringLiteral("\r\n") +
           texts().paragraph(QStringLiteral("pair %1 %2").arg(letters(her), letters(his)));
}

} // namespace bloodanswers_texts
