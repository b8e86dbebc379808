#pragma once

#include <functional>

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Renders every character of the given text files once, in the font the
// program's prose is drawn in, a slice at a time while the program waits for
// the user. A text shown for the first time then finds its glyphs rendered
// and cached; without this, the first message window of a run spent most of
// its time rendering a few hundred glyphs before it could appear.
class GlyphWarmUp : public QObject {
    Q_OBJECT

public:
    // The files are listed when the work begins, not when it is set up.
    GlyphWarmUp(const QFont& font, std::function<QStringList()> files, QObject* parent = nullptr);

    // Begins, or goes on with, the work; it runs from the event loop in
    // slices short enough that input waits for none of them.
    void start();
    bool finished() const { return finished_; }

signals:
    void Finished();

private:
    void step();
    void readNextFile();
    void drawSome();

    QFont font_;
    std::function<QStringList()> listFiles_;
    QStringList files_;
    QHash<char32_t, qsizetype> counts_;
    // The characters still to draw, the most frequent first.
    QList<char32_t> pending_;
    qsizetype drawn_ = 0;
    QTimer slices_;
    bool finished_ = false;
};
