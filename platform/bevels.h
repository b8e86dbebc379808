#pragma once

class QPainter;
class QRect;

// The platform's own edges around picture boxes, text boxes and frames.
namespace bevels {

// The width of the sunken edge of a bordered picture box or text box.
inline constexpr int SunkenWidth = 2;

void drawSunken(QPainter& painter, const QRect& outer);
// A frame's etched line: dark grey with a white line inside it.
void drawEtched(QPainter& painter, const QRect& outer);

} // namespace bevels
