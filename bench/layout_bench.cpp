// Text layout figures: how long the fixed-pitch layout takes to wrap a long
// article, per 10,000 characters, at the width of a theory page's text. The
// article is made up here, of the length of the longest one the program will
// carry (11,258 characters): Chinese prose with its punctuation, indented
// paragraphs, and the Latin names, dates and numbers such articles hold.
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

QString article()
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
    quint32 seed = 11258;
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<qsizetype>((seed >> 8) % bound);
    };
    QString text;
    while (text.size() < ArticleLength) {
        text += QString(2, QChar(0x3000));
        const qsizetype sentences = 3 + next(6);
        for (qsizetype s = 0; s < sentences; ++s) {
            const qsizetype clauses = 1 + next(4);
            for (qsizetype c = 0; c < clauses; ++c) {
                const qsizetype length = 4 + next(14);
                for (qsizetype n = 0; n < length; ++n)
                    text += prose[next(static_cast<quint32>(prose.size()))];
                if (next(6) == 0)
                    text += latin[next(static_cast<quint32>(latin.size()))];
                text += punctuation[c + 1 < clauses ? next(4) : 1];
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text.left(ArticleLength);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    fonts::InstallSubstitutions();
    const QString text = article();
    const QFont font = fonts::designFont(fonts::Song, 9);

    std::vector<double> perTenThousand;
    int lines = 0;
    for (int run = 0; run < Runs; ++run) {
        FixedPitchText layout;
        layout.setFont(font);
        layout.setWidth(PageWidth);
        QElapsedTimer clock;
        clock.start();
        layout.setText(text);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        perTenThousand.push_back(ms * 10000.0 / static_cast<double>(text.size()));
        lines = layout.lineCount();
    }
    std::printf("layout of a %lld-character article at %d px (%d lines):\n",
                static_cast<long long>(text.size()), PageWidth, lines);
    std::printf("  %.2f ms per 10,000 characters, median of %d runs\n", median(perTenThousand),
                Runs);
    return 0;
}
