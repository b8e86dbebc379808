/*
 * Registers a factory for the main window and one for each topic design under that design's name;
 * each factory takes the registry and builds a new window.
 */
#include "shell/programwindows.h"

#include "shell/main.h"
#include "shell/topicwindow.h"
#include "shell/windowregistry.h"

void addProgramWindows(WindowRegistry& windows)
{
    windows.add(QStringLiteral("main"), [](WindowRegistry& r) { return new Main(r); });
    for (const TopicWindow::Design& design : TopicWindow::designs())
        windows.add(design.name, [&design](WindowRegistry& r) { return new TopicWindow(r, design); });
}
