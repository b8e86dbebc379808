#pragma once

#include <functional>

#include <QString>

class FlashPlayerBar;

// QuindleF's start, which its main() and the start-up benchmark share: the
// bar is on screen first, and the Flash engine from the tools folder (the
// program's own folder where none is given) is set up after its first paint.
// `beforeShown` may watch the bar before it is shown.
int RunQuindleF(int argc, char** argv, const QString* toolsFolder = nullptr,
                const std::function<void(FlashPlayerBar&)>& beforeShown = {});
