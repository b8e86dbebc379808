#pragma once

#include <QStringList>

// Each break between the lines of a laid-out text that Chinese typesetting
// forbids: a line that opens with a closing mark, or one that ends with an
// opening mark, named with the end of the line before and the start of the
// line after. Empty where every line breaks as it should.
QStringList forbiddenLineBreaks(const QStringList& lines);
