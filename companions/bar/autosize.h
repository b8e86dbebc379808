#pragma once

class Label;

// Gives a bar's label the size of its caption, as the bars' labels size
// themselves: as wide as the text, one line high. Its place stays.
void AutoSize(Label& label);
