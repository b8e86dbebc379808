#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QStringList>

class QPainter;

// Painters shared by several painter files. Every painter paints from nothing
// but its own code: no clock, no randomness, no antialiasing and no font
// outside the fixed Debian packages, so every run paints the same pixels.

// Paper with a ruling of one-pixel lines and a thin grey outline: the ground
// of the main window and of the message windows.
struct RuledPaper {
    QSize size;
    QColor ground;
    QColor rule;
    int firstRule; // the row of the first line
    int pitch;     // rows from one line to the next
};
QImage paintRuledPaper(const RuledPaper& paper);

// The questionnaires' decorative strip, 88 x 263: a pale wash from top to
// bottom, the motif painted over it (antialiased), and a thin blue-grey
// outline round it all.
QImage paintQuestionnaireStrip(QColor top, QColor bottom,
                               const std::function<void(QPainter&)>& motif);

// A font of a fixed Debian package at a pixel size, drawn without smoothing.
QFont pictureFont(const char* family, int pixels, bool bold = false);

// The program's CJK face, the one its 宋体 is drawn in, for the lettering of
// pictures: unsmoothed, as the windows draw their own text.
QFont songFont(int pixels, bool bold = false);

// How a picture that carries reading text letters it, in that face: a title
// with a short rule under it, then lines of text at a fixed pitch.
struct Lettering {
    int titlePixels;
    int textPixels;
    int pitch; // rows from one line of text to the next
    QColor title;
    QColor text;
    QColor rule;
    // The face has no bold of its own: a bold title is its outlines thickened.
    bool boldTitle = true;
};
// The rows from the top of the title to the first line of text.
int titleRows(const Lettering& look);
// The title on the first rows of `area`, left-aligned, and under it a rule
// `ruleWidth` long.
void letterTitle(QPainter& painter, const QRect& area, const QString& title, const Lettering& look,
                 int ruleWidth);
// The lines one under the other from row `top`, left-aligned within the
// width of `area`.
void letterLines(QPainter& painter, const QRect& area, int top, const QStringList& lines,
                 const Lettering& look);

// A soft flower of round petals around a golden heart.
void paintBlossom(QPainter& painter, QPointF centre, double radius, QColor petal, double turn);

// A heart filling the box, its point at the bottom.
QPainterPath heartPath(QRectF box);

// A star of `points` tips around the centre, the first straight up: its tips
// at the outer radius and the notches between them at the inner one.
QPainterPath starPath(QPointF centre, double outer, double inner, int points);
