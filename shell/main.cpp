/*
 * Builds the main window: a content box with the built-in and the alternative picture, a progress
 * strip, a toggle button and two timers. Form_Load restores which picture shows and starts a
 * silent registration. The Ttry timer opens every preloaded window and widens the progress fill as
 * it goes. Timer1 raises ProgramEnd once, after armProgramEnd gives it an interval.
 */
#include "shell/main.h"

#include <QPixmap>

#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/image.h"
#include "platform/picturebox.h"
#include "platform/picturefile.h"
#include "platform/programstart.h"
#include "platform/timer.h"
#include "shell/pictures.h"
#include "shell/statefiles.h"
#include "shell/windowregistry.h"

namespace {

const QString ToAlternative = QStringLiteral("相 惜");
const QString ToBuiltIn = QStringLiteral("关 于");

} // namespace

Main::Main(WindowRegistry& registry)
    : WindowChrome(registry, {Name.toString(), QStringLiteral("Imlogo"), QStringLiteral("退 出"),
                              ResetTiming::Never})
{
    setPicture(CompiledInPicture(pictures::MainBackground));

    xpgroupbox1 = contentBox(QStringLiteral("xpgroupbox1"), QStringLiteral("自述"));

    Idef = new Image(xpgroupbox1, QStringLiteral("Idef"));
    Idef->Move(1080, 420, 6000, 3660);
    Idef->setPicture(CompiledInPicture(pictures::BuiltInPicture));
    Idef->hide();
    Image2 = new Image(xpgroupbox1, QStringLiteral("Image2"));
    Image2->Move(120, 240, 7365, 3975);
    Image2->hide();
    closeMenusOnHover(Image2);

    Pgo = new PictureBox(this, QStringLiteral("Pgo"));
    Pgo->setBorder(false);
    Pgo->setBackColor(0xF0F0F0);
    Pgo->Move(2280, 4980, 3000, 210);
    Igo = new Image(Pgo, QStringLiteral("Igo"));
    Igo->setStretch(true);
    Igo->setPicture(CompiledInPicture(pictures::ProgressFill));
    // The fill starts 120 twips wide; Ttry_Timer widens it to its share of Pgo.
    Igo->Move(0, 0, 120, 180);

    xpcmdbutton1 = bottomButton(QStringLiteral("xpcmdbutton1"), ToAlternative, 960);
    connect(xpcmdbutton1, &Control::Click, this, &Main::xpcmdbutton1_Click);

    Ttry = new Timer(this, QStringLiteral("Ttry"), 100);
    connect(Ttry, &Timer::Tick, this, &Main::Ttry_Timer);
    // Created with interval 0; only armProgramEnd gives it one.
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 0);
    connect(Timer1, &Timer::Tick, this, &Main::Timer1_Timer);
}

QStringList Main::preloadedWindows()
{
    QStringList windows;
    for (const PreloadStep& step : PreloadSteps)
        windows << step.window.toString();
    return windows;
}

void Main::Form_Load()
{
    const ProgramFolder& folder = registry().folder();
    // A state that cannot be read counts as the built-in picture; a number
    // other than 1 and 0 shows neither picture until the first toggle.
    const std::optional<statefiles::PictureState> state = statefiles::readPictureState(folder);
    if (!state || *state == statefiles::PictureState::BuiltIn) {
        showPictureState(true);
    } else if (*state == statefiles::PictureState::Alternative) {
        showPictureState(false);
    }

    // The /s argument asks Regsvr32 to register quietly, without its message boxes.
    StartProgram(
        {QStringLiteral("Regsvr32.exe"), {folder.registrationTarget(), QStringLiteral("/s")}});
}

void Main::showPictureState(bool builtIn)
{
    // The alternative picture is read when it is first shown: most starts
    // show the built-in one, and the first screen waits for nothing else.
    if (!builtIn && !alternativeRead_) {
        // Set before the load, so a picture file that fails to load is not tried again on later
        // toggles.
        alternativeRead_ = true;
        LoadPictureFile(registry().folder().path(pictures::AlternativePicture), *Image2);
    }
    Image2->setVisible(!builtIn);
    Idef->setVisible(builtIn);
    // While the built-in picture shows, the caption is ToBuiltIn. xpcmdbutton1_Click reads the
    // caption to decide which picture comes next.
    xpcmdbutton1->setCaption(builtIn ? ToBuiltIn : ToAlternative);
}

void Main::Ttry_Timer()
{
    for (const PreloadStep& step : PreloadSteps) {
        registry().window(step.window.toString());
        if (step.percent > 0)
            Igo->setWidth(Pgo->Width() / 100.0f * static_cast<float>(step.percent));
    }
    Pgo->hide();
    Igo->hide();
    // Disabled after one pass, so the windows are preloaded only once.
    Ttry->setEnabled(false);
}

void Main::xpcmdbutton1_Click()
{
    const QString caption = xpcmdbutton1->Caption();
    // Any other caption leaves both the picture and the stored state alone.
    if (caption == ToAlternative) {
        showPictureState(true);
        statefiles::writePictureState(registry().folder(), true);
    } else if (caption == ToBuiltIn) {
        showPictureState(false);
        statefiles::writePictureState(registry().folder(), false);
    }
}

void Main::armProgramEnd()
{
    Timer1->setInterval(300);
}

void Main::Timer1_Timer()
{
    // Disabled before the signal, so ProgramEnd is raised once for each armProgramEnd.
    Timer1->setEnabled(false);
    emit ProgramEnd();
}
