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

// The first sign of the pair that shares the sign's diamond.
QString diamondSign(const QString& sign)
{
    static const QHash<QString, QString> second = {
        {QStringLiteral("mj"), QStringLiteral("by")},  {QStringLiteral("cn"), QStringLiteral("jn")},
        {QStringLiteral("ss"), QStringLiteral("sz")},  {QStringLiteral("tc"), QStringLiteral("jx")},
        {QStringLiteral("sp"), QStringLiteral("szz")}, {QStringLiteral("sy"), QStringLiteral("tx")},
    };
    return second.value(sign, sign);
}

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

const std::array<Topic, TopicCount>& topics()
{
    // Three cells differ from their topic: 天蝎's two longest love texts
    // (谈情说爱, 爱情特点) scroll, and 巨蟹's money text is a one-line notice.
    static constexpr auto table = std::to_array<Topic>({
        {u"星座缘起", u"imop", Window::Msgmid2},
        {u"性格特色", u"imop", Window::Msgmid},
        {u"引人特质", u"imop", Window::Msgmid2},
        {u"造型设计", u"imop", Window::Msgmid},
        {u"美化绝招", u"imop", Window::Msgmid2},
        {u"成功诀窍", u"imop", Window::Msgmid2},
        {u"不足死穴", u"imop", Window::Msgmid},
        {u"人生败笔", u"imop1", Window::Msgmid2},
        {u"起死回生", u"imop1", Window::Msgmid2},
        {u"小小秘密", u"imop1", Window::Msgmid2},
        {u"星座魅力", u"imop1", Window::Msgmid2},
        {u"诱惑男生", u"imop1", Window::Msgmid2},
        {u"理想情人", u"imop1", Window::Msgmid2},
        {u"谈情说爱", u"imop1", Window::Msgmid, u"tx", Window::Msgbig},
        {u"恋爱要决", u"imop2", Window::Msgmid2},
        {u"爱情观点", u"imop2", Window::Msg},
        {u"爱情特点", u"imop2", Window::Msgmid, u"tx", Window::Msgbig},
        {u"怎样驯服", u"imop2", Window::Msgmid},
        {u"性爱禁区", u"imop2", Window::Msgmid2},
        {u"星座财运", u"imop2", Window::Msgmid, u"jx", Window::Msg},
        {u"他的情感", u"imop2", Window::Msgbig},
        {u"她的情感", u"imop3", Window::Msgbig},
        {u"十项互动", u"imop3", Window::Msgmid},
        {u"五项魔卡", u"imop3", Window::Msgmid},
        {u"星座咖啡", u"imop3", Window::Msgmid2},
        {u"星座饮茶", u"imop3", Window::Msgmid2},
        {u"星座口红", u"imop3", Window::Msg},
        {.caption = u"星座钻石",
         .flowers = u"imop3",
         .window = Window::Msgmid,
         .diamondPairs = true},
        {u"星座符号", u"imop3", Window::Msgmid2},
    });
    static_assert(table.size() == TopicCount, "one row for each topic");
    return table;
}

Window profileWindow(int topic, const QString& sign)
{
    const Topic& row = topics()[static_cast<std::size_t>(std::clamp(topic, 0, TopicCount - 1))];
    if (!row.oddSign.isEmpty() && sign == row.oddSign)
        return row.oddSignWindow;
    return row.window;
}

QString profileText(int topic, const QString& sign)
{
    if (topic < 0 || topic >= TopicCount)
        return {};
    const QString key =
        topics()[static_cast<std::size_t>(topic)].diamondPairs ? diamondSign(sign) : sign;
    return fileOf(topic).paragraphs(key).join(CrLf);
}

} // namespace starprofiles
