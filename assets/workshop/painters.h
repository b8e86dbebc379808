#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QSize>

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

// A soft flower of round petals around a golden heart.
void paintBlossom(QPainter& painter, QPointF centre, double radius, QColor petal, double turn);

// A heart filling the box, its point at the bottom.
QPainterPath heartPath(QRectF box);

// A star of `points` tips around the centre, the first straight up: its tips
// at the outer radius and the notches between them at the inner one.
QPainterPath starPath(QPointF centre, double outer, double inner, int points);
