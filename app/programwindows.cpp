#include "app/programwindows.h"

#include <algorithm>
#include <array>

#include "bloodtype/bla.h"
#include "bloodtype/blbase.h"
#include "bloodtype/blliv.h"
#include "bloodtype/blmix.h"
#include "colour/cobase.h"
#include "colour/cocha.h"
#include "colour/colive.h"
#include "colour/cowomen.h"
#include "personality/fbase.h"
#include "personality/fout.h"
#include "personality/ftest.h"
#include "shell/main.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "shell/theorypage.h"
#include "shell/topicwindow.h"
#include "shell/windowregistry.h"
#include "starprofiles/stcha.h"
#include "starsigns/sthigh.h"
#include "starsigns/stbase.h"
#include "temperament/chbase.h"
#include "temperament/chtest.h"

namespace {

// A topic window the program makes: its design row, which gives its name, and
// how it is made.
struct TopicWindowMaker {
    const TopicWindow::Design& design;
    Form* (*make)(WindowRegistry&);
};

template <class Window> constexpr TopicWindowMaker windowOfClass()
{
    return {Window::WindowDesign, [](WindowRegistry& r) -> Form* { return new Window(r); }};
}

template <const TheoryPage::Design& (*page)()>
constexpr TopicWindowMaker theoryPage(const TopicWindow::Design& window)
{
    return {window, [](WindowRegistry& r) -> Form* { return new TheoryPage(r, page()); }};
}

constexpr auto TopicWindowMakers = std::to_array<TopicWindowMaker>({
    theoryPage<personality::fbasePage>(personality::FbaseWindow),
    windowOfClass<Ftest>(),
    windowOfClass<Fout>(),
    theoryPage<starsigns::stbasePage>(starsigns::StbaseWindow),
    windowOfClass<Stcha>(),
    windowOfClass<Sthigh>(),
    theoryPage<bloodtype::blbasePage>(bloodtype::BlbaseWindow),
    windowOfClass<Bla>(),
    windowOfClass<Blmix>(),
    windowOfClass<Blliv>(),
    theoryPage<temperament::chbasePage>(temperament::ChbaseWindow),
    windowOfClass<Chtest>(),
    theoryPage<colour::cobasePage>(colour::CobaseWindow),
    windowOfClass<Cocha>(),
    windowOfClass<Colive>(),
    windowOfClass<Cowomen>(),
});

// A menu entry whose window nobody makes would open nothing.
static_assert(std::ranges::all_of(TopicDesigns,
                                  [](const TopicWindow::Design& design) {
                                      return std::ranges::count_if(
                                                 TopicWindowMakers,
                                                 [&design](const TopicWindowMaker& maker) {
                                                     return &maker.design == &design;
                                                 }) == 1;
                                  }),
              "every topic window is made, by one maker");

template <class Window> void addWindow(WindowRegistry& windows)
{
    windows.add(Window::Name.toString(), [](WindowRegistry& r) { return new Window(r); });
}

} // namespace

void addProgramWindows(WindowRegistry& windows)
{
    addWindow<Main>(windows);
    // The message windows: made when a caller first fills one, gone again with its OK.
    addWindow<Msg>(windows);
    addWindow<Msgmid>(windows);
    addWindow<Msgmid2>(windows);
    addWindow<Msgbig>(windows);
    addWindow<Msgpic>(windows);
    for (const TopicWindowMaker& maker : TopicWindowMakers)
        windows.add(maker.design.name.toString(), maker.make);
}
