/*
 * Builds QuindleF's bar, wires its drag handles, buttons, logo and marquee timer, and drives the
 * movie window that plays the chosen Flash file. Opening a file loads it, greys play, enables
 * pause and turns the title and marquee purple with the file's path. Play and pause swap those two
 * buttons' enabled states and pictures, and exit and closing the bar both emit ProgramEnd. The
 * movie window is made on first need, has no owner, and is deleted with the bar while it is still
 * open.
 */
#include "companions/flashplayer/flashplayerbar.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>

#include "companions/bar/abouttexts.h"
#include "companions/bar/autosize.h"
#include "companions/bar/barbuttons.h"
#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/moviewindow.h"
#include "companions/flashplayer/pictures.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/timer.h"

namespace {

// The marquee's text until the first file is opened.
const QString StartCaption =
    QStringLiteral("File Name:The Kerrowin Ver1.25 Flash Player (Kerrowin专用)");
// The title and marquee colour once a file is loaded.
constexpr std::uint32_t Purple = 0xC000C0;

AboutDesign aboutDesign()
{
    // In AboutDesign's field order: caption, icon control name, icon left in twips, lines, icon
    // picture.
    return {QStringLiteral("QUINDLEF"), QStringLiteral("Iico"), 4440, abouttexts::QuindleF(),
            pictures::FlashIcon};
}

} // namespace

FlashPlayerBar::FlashPlayerBar(std::unique_ptr<CommonDialog> dialog, FlashControlMaker makeFlash)
    : BarForm(QStringLiteral("Form1")), CommonDialog1(std::move(dialog)),
      makeFlash_(std::move(makeFlash)), about_(aboutDesign())
{
    setCaption(QStringLiteral("QuindleF"));
    setWindowIcon(QIcon(CompiledInPicture(pictures::FlashIcon)));
    setPicture(CompiledInPicture(pictures::FlashBar));

    logo = new Image(this, QStringLiteral("logo"));
    logo->Move(75, 75, 135, 135);
    logo->setPicture(CompiledInPicture(pictures::FlashLogo));

    Llogo = new Label(this, QStringLiteral("Llogo"));
    Llogo->setDesignFont(fonts::designFont(fonts::ArialNarrow, 8.25, true));
    Llogo->setBackStyle(Label::BackStyle::Transparent);
    Llogo->setForeColor(colors::White);
    Llogo->setCaption(QStringLiteral("QUINDLE FLASH"));
    Llogo->Move(360, 40, 1140, 225);
    // AutoSize replaces the 1140 x 225 size just set with the caption's measured width and one
    // line's height, keeping the place.
    AutoSize(*Llogo);

    Pbox = new PictureBox(this, QStringLiteral("Pbox"));
    Pbox->setBorder(false);
    Pbox->setBackColor(0x380B1E);
    Pbox->setPicture(CompiledInPicture(pictures::FlashMarquee));
    Pbox->Move(3840, 30, 3055, 255);

    // A child of Pbox, so the box clips the scrolling text and Lname's Left is counted from the
    // box's left edge.
    Lname = new Label(Pbox, QStringLiteral("Lname"));
    Lname->setDesignFont(fonts::designFont(fonts::ArialNarrow, 7.5));
    Lname->setBackStyle(Label::BackStyle::Transparent);
    Lname->setForeColor(colors::White);
    Lname->setCaption(StartCaption);
    Lname->Move(0, 0);
    AutoSize(*Lname);

    // openm_MouseDown ... exitm_MouseUp: each row's press look.
    // Released, play and pause show their grey look, which the click that
    // follows confirms by disabling the button.
    const BarButtonRow<FlashPlayerBar> buttons[] = {
        {{&FlashPlayerBar::openm, u"openm", 7080, u"打开文件"},
         {&FlashPlayerBar::openup, u"openup", pictures::BarOpenUp},
         {&FlashPlayerBar::opendown, u"opendown", pictures::BarOpenDown}},
        {{&FlashPlayerBar::playm, u"playm", 7320, u"播放"},
         {&FlashPlayerBar::playup, u"playup", pictures::BarPlayUp},
         {&FlashPlayerBar::playdown, u"playdown", pictures::BarPlayDown},
         {&FlashPlayerBar::noplay, u"noplay", pictures::BarPlayGrey},
         ReleasedLook::Greyed},
        {{&FlashPlayerBar::pausem, u"pausem", 7560, u"暂停"},
         {&FlashPlayerBar::pauseup, u"pauseup", pictures::BarPauseUp},
         {&FlashPlayerBar::pausedown, u"pausedown", pictures::BarPauseDown},
         {&FlashPlayerBar::nopause, u"nopause", pictures::BarPauseGrey},
         ReleasedLook::Greyed},
        {{&FlashPlayerBar::exitm, u"exitm", 7800, u"退出"},
         {&FlashPlayerBar::exitup, u"exitup", pictures::BarExitUp},
         {&FlashPlayerBar::exitdown, u"exitdown", pictures::BarExitDown}},
    };
    // All four buttons share top 75; their holders fill slots 0 to 9 in row order: open 2, play 3,
    // pause 3, exit 2.
    addBarButtons(*this, 75, buttons);

    // Running from the start: the start caption scrolls from the first tick.
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 150);

    CommonDialog1->setFilter(QStringLiteral("Flash动画（＊.swf）|*.swf"));

    // The bar's surface and its title both start and carry a drag.
    connect(this, &Control::MouseDown, this, &FlashPlayerBar::Form_MouseDown);
    connect(this, &Control::MouseMove, this, &FlashPlayerBar::Form_MouseMove);
    connect(Llogo, &Control::MouseDown, this, &FlashPlayerBar::Llogo_MouseDown);
    connect(Llogo, &Control::MouseMove, this, &FlashPlayerBar::Llogo_MouseMove);
    connect(logo, &Control::Click, this, &FlashPlayerBar::logo_Click);
    connect(logo, &Control::MouseDown, this, &FlashPlayerBar::logo_MouseDown);
    connect(openm, &Control::Click, this, &FlashPlayerBar::openm_Click);
    connect(playm, &Control::Click, this, &FlashPlayerBar::playm_Click);
    connect(pausem, &Control::Click, this, &FlashPlayerBar::pausem_Click);
    connect(exitm, &Control::Click, this, &FlashPlayerBar::exitm_Click);
    connect(Timer1, &Timer::Tick, this, &FlashPlayerBar::Timer1_Timer);
}

FlashPlayerBar::~FlashPlayerBar()
{
    // The movie window has no owner; it goes with the bar.
    delete form2_;
}

void FlashPlayerBar::Form_Load()
{
    // At load only open and exit are usable: play and pause stay disabled and grey until a file is
    // opened.
    showHolder(*openm, *openup);
    playm->setEnabled(false);
    pausem->setEnabled(false);
    showHolder(*playm, *noplay);
    showHolder(*pausem, *nopause);
    showHolder(*exitm, *exitup);
}

void FlashPlayerBar::closeEvent(QCloseEvent* event)
{
    // Form_Unload: closing the bar ends the program, as the exit button does.
    event->accept();
    emit ProgramEnd();
}

void FlashPlayerBar::Form_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void FlashPlayerBar::Form_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

void FlashPlayerBar::Llogo_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void FlashPlayerBar::Llogo_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

// Both the press and the click show the box; the second time only brings it
// forward.
void FlashPlayerBar::logo_Click()
{
    about_.Show();
}

void FlashPlayerBar::logo_MouseDown()
{
    about_.Show();
}

void FlashPlayerBar::openm_Click()
{
    openfile();
}

void FlashPlayerBar::openfile()
{
    // Asks for a .swf file; the movie window is shown either way, but only a chosen path loads it
    // and updates buttons and marquee.
    CommonDialog1->setDialogTitle(QStringLiteral("打开文件"));
    // Cleared first so that an empty FileName afterwards means the dialog was cancelled.
    CommonDialog1->setFileName({});
    CommonDialog1->ShowOpen();
    const QString path = CommonDialog1->FileName();

    // Shown and brought forward after a cancel too.
    MovieWindow& movie = ensureMovieWindow();
    // Raised as well as shown, so a window already open comes to the front.
    movie.raise();
    movie.Show();
    // A cancel changes nothing else: the movie that plays goes on, and the
    // marquee and the buttons keep telling of it.
    if (path.isEmpty())
        return;

    // Loading a movie sets the buttons as a press of play would: play grey and disabled, pause up
    // and enabled.
    movie.ShockwaveFlash1->setMovie(path);
    setButton(*playm, *noplay, false);
    setButton(*pausem, *pauseup, true);
    setMarqueeColour(Purple);
    // The marquee goes on from where the old text stood.
    Lname->setCaption(path);
    AutoSize(*Lname);
}

void FlashPlayerBar::playm_Click()
{
    // If the user closed the movie window, a fresh one with an empty Flash control is made and
    // receives the call.
    ensureMovieWindow().ShockwaveFlash1->Play();
    setButton(*playm, *noplay, false);
    setButton(*pausem, *pauseup, true);
}

void FlashPlayerBar::pausem_Click()
{
    // Pause stops the control and hands the enabled state back to play.
    ensureMovieWindow().ShockwaveFlash1->Stop();
    setButton(*pausem, *nopause, false);
    setButton(*playm, *playup, true);
}

void FlashPlayerBar::exitm_Click()
{
    emit ProgramEnd();
}

void FlashPlayerBar::Timer1_Timer()
{
    // Each tick moves the text 20 twips left within the box.
    Lname->setLeft(Lname->Left() - 20);
    // Only once the whole text has left the box does it come back in, near
    // the box's right end.
    if (Lname->Left() + Lname->Width() < 0)
        Lname->setLeft(Pbox->Width() - 200);
}

MovieWindow* FlashPlayerBar::movieWindow() const
{
    return form2_;
}

MovieWindow& FlashPlayerBar::ensureMovieWindow()
{
    // form2_ is a QPointer, so a movie window the user closed reads null here and a new one is
    // made.
    if (!form2_)
        form2_ = new MovieWindow(makeFlash_);
    return *form2_;
}

void FlashPlayerBar::setMarqueeColour(std::uint32_t colour)
{
    // The title follows the marquee's colour, so both turn purple together.
    Lname->setForeColor(colour);
    Llogo->setForeColor(colour);
}
