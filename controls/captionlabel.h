#pragma once

class Label;

// The skinned controls' captions size themselves to their text, one line for
// each line of the caption; an empty caption keeps the height of one line, so
// the control's layout does not jump while it has no text.
void sizeLabelToText(Label& label);
