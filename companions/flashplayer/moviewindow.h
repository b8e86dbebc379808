#pragma once

#include "platform/flashcontrol.h"
#include "platform/form.h"

// QuindleF's movie window, the design's Form2: an ordinary captioned window
// the user may resize, its whole client area taken by the Flash control.
// Closing it destroys it with its control, which ends the movie.
class MovieWindow : public Form {
    Q_OBJECT

public:
    explicit MovieWindow(const FlashControlMaker& makeFlash);

    FlashControl* ShockwaveFlash1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
};
