// Compiled only by the topicnames test: a window class names its design row
// as every topic window does, once with a name the design table has and once
// with one it lacks, which must stop the build.

#include "shell/topicwindow.h"

struct NamedWindow {
#ifdef KERROWIN_NAME_WITHOUT_DESIGN
    static constexpr const TopicWindow::Design& WindowDesign = TopicWindow::designOf(u"cochx");
#else
    static constexpr const TopicWindow::Design& WindowDesign = TopicWindow::designOf(u"cocha");
#endif
};
