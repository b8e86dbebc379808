#include "bloodtype/bloodprofiles_texts.h"

#include <array>
#include <cstddef>
#include <functional>

#include <QStringList>

#include "shell/textfile.h"

namespace bloodprofiles_texts {

namespace {

const QString Break = QStringLiteral("\r\n");
const QString EmptyLine = QStringLiteral("\r\n\r\n");

struct Type {
    // Names the type's sections in the text file: [character AB] and so on.
    QString letter;
    QString characterHeading;
    // The short A and B sketches set their paragraphs an empty line apart;
    // the longer AB and O ones would not fit their box that way.
    QString characterJoin;
    // O's life text runs to a fifth paragraph and stops right after it; the
    // other three close with a line break.
    bool lifeEndsWithBreak;
    Frames frames;
};

const std::array<Type, TypeCount> Types = {{
    {QStringLiteral("A"),
     QStringLiteral("       善解人意的A血型"),
     EmptyLine,
     true,
     {QStringLiteral("A型性格特征"), QStringLiteral("A型爱情观"), QStringLiteral("A型血生活观"),
      2000, 4000}},
    {QStringLiteral("B"),
     QStringLiteral("      平易近人的B血型"),
     EmptyLine,
     true,
     {QStringLiteral("B型性格特征"), QStringLiteral("B型爱情观"), QStringLiteral("B型血生活观"),
      1700, 5500}},
    {QStringLiteral("AB"),
     QStringLiteral("       感觉敏锐的AB血型"),
     Break,
     true,
     {QStringLiteral("AB型性格特征"), QStringLiteral("AB型爱情观"), QStringLiteral("AB型血生活观"),
      1980, 4000}},
    {QStringLiteral("O"),
     QStringLiteral("       意志坚定的O血型"),
     Break,
     false,
     {QStringLiteral("O型性格特征"), QStringLiteral("O型爱情观"), QStringLiteral("O型血生活观"),
      1980, 6000}},
}};

const Type* typeOf(int type)
{
    if (type < 1 || type > TypeCount)
        return nullptr;
    return &Types[static_cast<std::size_t>(type - 1)];
}

// Section [<kind> <letter>] holds the paragraphs of one text, each with its
// own indentation; `assemble` puts the type's headings and breaks around them.
// A number that names no type has no text.
QString build(int type, const QString& kind,
              const std::function<QString(const Type&, const QStringList&)>& assemble)
{
    static const TextFile file(QStringLiteral(":/texts/bloodtype/bloodprofiles.txt"));
    const Type* found = typeOf(type);
    if (!found)
        return {};
    return assemble(*found, file.paragraphs(kind + QLatin1Char(' ') + found->letter));
}

} // namespace

const Frames& frames(int type)
{
    static const Frames none;
    const Type* found = typeOf(type);
    return found ? found->frames : none;
}

QString characterText(int type)
{
    return build(type, QStringLiteral("character"), [](const Type& found, const QStringList& text) {
        return found.characterHeading + found.characterJoin + text.join(found.characterJoin);
    });
}

QString loveText(int type)
{
    return build(type, QStringLiteral("love"), [](const Type&, const QStringList& text) {
        return QStringLiteral("          爱情观") + EmptyLine + text.join(EmptyLine);
    });
}

QString emotionText(int type)
{
    return build(type, QStringLiteral("emotion"), [](const Type&, const QStringList& text) {
        return QStringLiteral("              感情分析") + Break + text.join(Break);
    });
}

QString lifeText(int type)
{
    return build(type, QStringLiteral("life"), [](const Type& found, const QStringList& text) {
        return Break + text.join(EmptyLine) + (found.lifeEndsWithBreak ? Break : QString());
    });
}

} // namespace bloodprofiles_texts
