/*
 * Swaps a bar button's picture on press and release by copying from its holders; the captured
 * holders must outlive the button.
 */
#include "companions/bar/barbuttons.h"

void bindPressLook(ImageButton& button, const Image& down, const Image& released)
{
    QObject::connect(&button, &Control::MouseDown, &button,
                     [&button, &down] { showHolder(button, down); });
    QObject::connect(&button, &Control::MouseUp, &button,
                     [&button, &released] { showHolder(button, released); });
}
