#include "app/programwindows.h"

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
#include "temperament/chbase.h"
#include "temperament/chtest.h"
#include "shell/main.h"
#include "starsigns/stbase.h"
#include "starsigns/sthigh.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "shell/theorypage.h"
#include "shell/windowregistry.h"
#include "starprofiles/stcha.h"

void addProgramWindows(WindowRegistry& windows)
{
    windows.add(QStringLiteral("main"), [](WindowRegistry& r) { return new Main(r); });
    // The message windows: made when a caller first fills one, gone again with its OK.
    windows.add(QStringLiteral("msg"), [](WindowRegistry& r) { return new Msg(r); });
    windows.add(QStringLiteral("msgmid"), [](WindowRegistry& r) { return new Msgmid(r); });
    windows.add(QStringLiteral("msgmid2"), [](WindowRegistry& r) { return new Msgmid2(r); });
    windows.add(QStringLiteral("msgbig"), [](WindowRegistry& r) { return new Msgbig(r); });
    windows.add(QStringLiteral("msgpic"), [](WindowRegistry& r) { return new Msgpic(r); });
    // The topic windows: the theory pages by their design rows, the others by their classes.
    for (const TheoryPage::Design* page :
         {&personality::fbasePage(), &temperament::chbasePage(), &starsigns::stbasePage(),
          &bloodtype::blbasePage(), &colour::cobasePage()})
        windows.add(page->window.name.toString(),
                    [page](WindowRegistry& r) { return new TheoryPage(r, *page); });
    windows.add(QStringLiteral("ftest"), [](WindowRegistry& r) { return new Ftest(r); });
    windows.add(QStringLiteral("fout"), [](WindowRegistry& r) { return new Fout(r); });
    windows.add(QStringLiteral("chtest"), [](WindowRegistry& r) { return new Chtest(r); });
    windows.add(QStringLiteral("sthigh"), [](WindowRegistry& r) { return new Sthigh(r); });
    windows.add(QStringLiteral("bla"), [](WindowRegistry& r) { return new Bla(r); });
    windows.add(QStringLiteral("blliv"), [](WindowRegistry& r) { return new Blliv(r); });
    windows.add(QStringLiteral("stcha"), [](WindowRegistry& r) { return new Stcha(r); });
    windows.add(QStringLiteral("cocha"), [](WindowRegistry& r) { return new Cocha(r); });
    windows.add(QStringLiteral("colive"), [](WindowRegistry& r) { return new Colive(r); });
    windows.add(QStringLiteral("cowomen"), [](WindowRegistry& r) { return new Cowomen(r); });
    windows.add(QStringLiteral("blmix"), [](WindowRegistry& r) { return new Blmix(r); });
}
