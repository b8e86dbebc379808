#include "starprofiles/profiletexts.h"

#include <algorithm>
#include <memory>

#include "shell/textfile.h"

namespace starprofiles {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The texts live in one file per topic, ":/texts/starprofiles/topicNN.txt",
// read when the topic is first shown; a cell is the section of its sign.
const TextFile& fileOf(int topic)
{
    static std::array<std::unique_ptr<TextFile>, TopicCount> files;
    std::unique_ptr<TextFile>& file = files[static_cast<std::size_t>(topic)];
    if (!file)
        file = std::make_unique<TextFile>(
            QStringLiteral(":/texts/starprofiles/topic%1.txt").arg(topic, 2, 10, QLatin1Char('0')));
    return *file;
}

// Topic 27 has one text for each pair of signs that share a diamond; the file
// keeps it under the pair's first sign.
QString diamondSign(const QString& sign)
{
    static const QHash<QString, QString> second = {
        {QStringLiteral("mj"), QStringLiteral("by")},  {QStringLiteral("cn"), QStringLiteral("jn")},
        {QStringLiteral("ss"), QStringLiteral("sz")},  {QStringLiteral("tc"), QStringLiteral("jx")},
        {QStringLiteral("sp"), QStringLiteral("szz")}, {QStringLiteral("sy"), QStringLiteral("tx")},
    };
    return second.value(sign, sign);
}

// The window each topic uses for all twelve signs.
constexpr std::array<Window, TopicCount> TopicWindows = {
    Window::Msgmid2, Window::Msgmid,  Window::Msgmid2, Window::Msgmid,  Window::Msgmid2,
    Window::Msgmid2, Window::Msgmid,  Window::Msgmid2, Window::Msgmid2, Window::Msgmid2,
    Window::Msgmid2, Window::Msgmid2, Window::Msgmid2, Window::Msgmid,  Window::Msgmid2,
    Window::Msg,     Window::Msgmid,  Window::Msgmid,  Window::Msgmid2, Window::Msgmid,
    Window::Msgbig,  Window::Msgbig,  Window::Msgmid,  Window::Msgmid,  Window::Msgmid2,
    Window::Msgmid2, Window::Msg,     Window::Msgmid,  Window::Msgmid2,
};

} // namespace

const std::array<QString, 12>& signs()
{
    static const std::array<QString, 12> names = {
        QStringLiteral("by"),  QStringLiteral("jn"), QStringLiteral("sz"), QStringLiteral("jx"),
        QStringLiteral("szz"), QStringLiteral("cn"), QStringLiteral("tc"), QStringLiteral("tx"),
        QStringLiteral("ss"),  QStringLiteral("mj"), QStringLiteral("sp"), QStringLiteral("sy"),
    };
    return names;
}

Window profileWindow(int topic, const QString& sign)
{
    // Three cells differ from their topic: the two longest love texts of 天蝎
    // scroll, and 巨蟹's money text is a one-line notice.
    if ((topic == 13 || topic == 16) && sign == QLatin1String("tx"))
        return Window::Msgbig;
    if (topic == 19 && sign == QLatin1String("jx"))
        return Window::Msg;
    return TopicWindows[static_cast<std::size_t>(std::clamp(topic, 0, TopicCount - 1))];
}

QString profileText(int topic, const QString& sign)
{
    if (topic < 0 || topic >= TopicCount)
        return {};
    const QString key = topic == 27 ? diamondSign(sign) : sign;
    return fileOf(topic).paragraphs(key).join(CrLf);
}

} // namespace starprofiles
