#pragma once

class QWidget;

// Shows the widget's tooltip broken into lines that fit the screen it shows
// on. Qt breaks a tip that is too wide only between words, so a long path
// without blanks stays one line, wider than the screen.
void KeepToolTipWithinScreen(QWidget& widget);
