// Text layout figures: how long the fixed-pitch layout takes to wrap a long
// article, per 10,000 characters, at the width of a theory page's text. The
// article is made up here, of the length of the longest one the program will
// carry (11,258 characters): Chinese prose with its punctuation, indented
// paragraphs, and the Latin names, dates and numbers such articles hold.
// Beside it, the cost per character of Latin prose and of Chinese prose, each
// a text of the same length, so that neither hides behind the other.
//
// Runs without a display (it draws nothing): build/bench/layout_bench

#include <cstdio>
#include <vector>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include "bench/benchsupport.h"
#include "platform/fixedpitchtext.h"
#include "platform/fonts.h"

namespace {

constexpr qsizetype ArticleLength = 11258;
// A theory page's text is 7100 twips wide.
constexpr int PageWidth = 473;
constexpr int Runs = 21;

// The same made-up numbers every run.
class Dice {
public:
    explicit Dice(quint32 seed) : seed_(seed) {}
    qsizetype next(quint32 bound)
    {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<qsizetype>((seed_ >> 8) % bound);
    }

private:
    quint32 seed_;
};

enum class Names { With, Without };

QString chineseArticle(Names names)
{
    const QString prose = QStringLiteral(
        "星座是黄道十二宫的划分太阳在出生时所处的位置决定了一个人的性格与命运它们各有守护星和元素"
        "火象土象风象水象性情热情稳重聪明敏感的人往往在事业感情和健康上表现出不同的倾向与特点");
    const QStringList punctuation = {QStringLiteral("，"), QStringLiteral("。"),
                                     QStringLiteral("、"), QStringLiteral("；"),
                                     QStringLiteral("："), QStringLiteral("！")};
    const QStringList latin = {
        QStringLiteral("Aries"), QStringLiteral("Taurus"), QStringLiteral("Gemini (5.21-6.21)"),
        QStringLiteral("Leo"),   QStringLiteral("Virgo"),  QStringLiteral("Scorpio"),
        QStringLiteral("1999"),  QStringLiteral("DNA")};
    Dice dice(11258);
    QString text;
    while (text.size() < ArticleLength) {
        text += QString(2, QChar(0x3000));
        const qsizetype sentences = 3 + dice.next(6);
        for (qsizetype s = 0; s < sentences; ++s) {
            const qsizetype clauses = 1 + dice.next(4);
            for (qsizetype c = 0; c < clauses; ++c) {
                const qsizetype length = 4 + dice.next(14);
                for (qsizetype n = 0; n < length; ++n)
                    text += prose[dice.next(static_cast<quint32>(prose.size()))];
                // Drawn either way, so the Chinese stays the same with or without names.
                if (dice.next(6) == 0) {
                    const QString& name = latin[dice.next(static_cast<quint32>(latin.size()))];
                    if (names == Names::With)
                        text += name;
                }
                text += punctuation[c + 1 < clauses ? dice.next(4) : 1];
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text.left(ArticleLength);
}

// English prose with its names, dates and numbers, as long as the article.
QString latinArticle()
{
    const QStringList words = {
        QStringLiteral("the"),        QStringLiteral("sign"),        QStringLiteral("of"),
        QStringLiteral("a"),          QStringLiteral("person"),      QStringLiteral("born"),
        QStringLiteral("under"),      QStringLiteral("Taurus"),      QStringLiteral("is"),
        QStringLiteral("patient"),    QStringLiteral("and"),         QStringLiteral("loyal"),
        QStringLiteral("with"),       QStringLiteral("Venus"),       QStringLiteral("as"),
        QStringLiteral("its"),        QStringLiteral("ruler"),       QStringLiteral("while"),
        QStringLiteral("Aquarius"),   QStringLiteral("values"),      QStringLiteral("freedom"),
        QStringLiteral("above"),      QStringLiteral("everything"),  QStringLiteral("in"),
        QStringLiteral("work"),       QStringLiteral("love"),        QStringLiteral("health"),
        QStringLiteral("they"),       QStringLiteral("show"),        QStringLiteral("different"),
        QStringLiteral("tendencies"), QStringLiteral("type"),        QStringLiteral("AB"),
        QStringLiteral("1999"),       QStringLiteral("(5.21-6.21)"), QStringLiteral("DNA"),
        QStringLiteral("78%"),        QStringLiteral("Wayfarer"),    QStringLiteral("Yvonne")};
    const QStringList punctuation = {QStringLiteral(","), QStringLiteral(";"), QStringLiteral(":"),
                                     QStringLiteral(".")};
    Dice dice(11258);
    QString text;
    while (text.size() < ArticleLength) {
        text += QStringLiteral("    ");
        const qsizetype sentences = 3 + dice.next(6);
        for (qsizetype s = 0; s < sentences; ++s) {
            const qsizetype clauses = 1 + dice.next(3);
            for (qsizetype c = 0; c < clauses; ++c) {
                const qsizetype length = 3 + dice.next(9);
                for (qsizetype n = 0; n < length; ++n) {
                    if (n > 0)
                        text += QLatin1Char(' ');
                    text += words[dice.next(static_cast<quint32>(words.size()))];
                }
                text += punctuation[c + 1 < clauses ? dice.next(3) : 3];
                text += QLatin1Char(' ');
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text.left(ArticleLength);
}

struct Layouts {
    int lines = 0;
    // Nanoseconds per character, the first layout of the text in this process first.
    std::vector<double> perCharacter;
};

Layouts layOut(const QString& text, const QFont& font)
{
    Layouts layouts;
    for (int run = 0; run < Runs; ++run) {
        FixedPitchText layout;
        layout.setFont(font);
        layout.setWidth(PageWidth);
        QElapsedTimer clock;
        clock.start();
        layout.setText(text);
        layouts.perCharacter.push_back(static_cast<double>(clock.nsecsElapsed()) /
                                       static_cast<double>(text.size()));
        layouts.lines = layout.lineCount();
    }
    return layouts;
}

void printPerCharacter(const char* what, const Layouts& layouts)
{
    std::printf("  %-13s %6.1f ns per character, median of %d runs (its first layout %.1f)\n", what,
                median(layouts.perCharacter), Runs, layouts.perCharacter.front());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    fonts::InstallSubstitutions();
    const QFont font = fonts::designFont(fonts::Song, 9);
    {
        // Loads the font's faces, which belongs to no text's figure.
        FixedPitchText warm;
        warm.setFont(font);
        warm.setText(QStringLiteral("字a"));
    }
    // Each text's first layout meets what the ones before it left measured,
    // so the two prose texts go before the article that mixes them.
    const QString latin = latinArticle();
    const Layouts latinLayouts = layOut(latin, font);
    const QString chinese = chineseArticle(Names::Without);
    const Layouts chineseLayouts = layOut(chinese, font);
    const QString article = chineseArticle(Names::With);
    const Layouts articleLayouts = layOut(article, font);

    std::printf("layout of a %lld-character article at %d px (%d lines):\n",
                static_cast<long long>(article.size()), PageWidth, articleLayouts.lines);
    std::printf("  %.2f ms per 10,000 characters, median of %d runs\n",
                median(articleLayouts.perCharacter) * 10000.0 / 1e6, Runs);
    std::printf("the same length of prose alone (%d and %d lines):\n", latinLayouts.lines,
                chineseLayouts.lines);
    printPerCharacter("Latin text:", latinLayouts);
    printPerCharacter("Chinese text:", chineseLayouts);
    return 0;
}
