#include "starprofiles/profiletexts.h"

#include "shell/textfile.h"

namespace starprofiles {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The texts live in one file per group of topics; a cell is the section
// "<sign> <topic>", e.g. [by 0].
const TextFile& fileOf(int topic)
{
    if (topic <= 6) {
        static const TextFile file(QStringLiteral(":/texts/starprofiles/topics00-06.txt"));
        return file;
    }
    if (topic <= 13) {
        static const TextFile file(QStringLiteral(":/texts/starprofiles/topics07-13.txt"));
        return file;
    }
    if (topic <= 20) {
        static const TextFile file(QStringLiteral(":/texts/starprofiles/topics14-20.txt"));
        return file;
    }
    static const TextFile file(QStringLiteral(":/texts/starprofiles/topics21-28.txt"));
    return file;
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
    return TopicWindows[static_cast<std::size_t>(topic)];
}

QString profileText(int topic, const QString& sign)
{
    const QString key = topic == 27 ? diamondSign(sign) : sign;
    return fileOf(topic).paragraphs(QStringLiteral("%1 %2").arg(key).arg(topic)).join(CrLf);
}

} // namespace starprofiles
