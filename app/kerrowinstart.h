#pragma once

#include <functional>

class Main;
class ProgramFolder;
class WindowRegistry;

// The main program's start, from the fonts to the event loop: one program per
// folder, every window known to the registry, the main window shown. The
// program runs it from its own folder; a benchmark runs the same start from
// the built folder and steps in just before the main window is shown.
using BeforeMainShown = std::function<void(WindowRegistry&, Main&)>;
int RunKerrowin(int argc, char** argv, const ProgramFolder* folder = nullptr,
                const BeforeMainShown& beforeShown = {});
