#include "companions/flashplayer/form1.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>

#include "companions/bar/abouttexts.h"
#include "companions/bar/autosize.h"
#include "companions/bar/imagebutton.h"
#include "companions/flashplayer/form2.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/picturepaths.h"
#include "platform/timer.h"

namespace {

const QString StartCaption =
    QStringLiteral("File Name:The Kerrowin Ver1.25 Flash Player (Kerrowin专用)");
constexpr std::uint32_t Purple = 0xC000C0;

AboutDesign aboutDesign()
{
    return {QStringLiteral("QUINDLEF"), QStringLiteral("Iico"), 4440, abouttexts::QuindleF(),
            pictures::FlashIcon};
}

} // namespace

Form1::Form1(std::unique_ptr<CommonDialog> dialog, FlashControlMaker makeFlash)
    : BarForm(QStringLiteral("Form1")), CommonDialog1(std::move(dialog)),
      makeFlash_(std::move(makeFlash)), about_(aboutDesign())
{
    setCaption(QStringLiteral("QuindleF"));
    setWindowIcon(QIcon(pictures::FlashIcon));
    setPicture(QPixmap(pictures::FlashBar));

    logo = new Image(this, QStringLiteral("logo"));
    logo->Move(75, 75, 135, 135);
    logo->setPicture(QPixmap(pictures::FlashLogo));

    Llogo = new Label(this, QStringLiteral("Llogo"));
    Llogo->setDesignFont(fonts::designFont(fonts::ArialNarrow, 8.25, true));
    Llogo->setBackStyle(Label::BackStyle::Transparent);
    Llogo->setForeColor(colors::White);
    Llogo->setCaption(QStringLiteral("QUINDLE FLASH"));
    Llogo->Move(360, 40, 1140, 225);
    AutoSize(*Llogo);

    Pbox = new PictureBox(this, QStringLiteral("Pbox"));
    Pbox->setBorder(false);
    Pbox->setBackColor(0x380B1E);
    Pbox->setPicture(QPixmap(pictures::FlashMarquee));
    Pbox->Move(3840, 30, 3055, 255);

    Lname = new Label(Pbox, QStringLiteral("Lname"));
    Lname->setDesignFont(fonts::designFont(fonts::ArialNarrow, 7.5));
    Lname->setBackStyle(Label::BackStyle::Transparent);
    Lname->setForeColor(colors::White);
    Lname->setCaption(StartCaption);
    Lname->Move(0, 0);
    AutoSize(*Lname);

    openm = addImageButton(this, QStringLiteral("openm"), 7080, 75, QStringLiteral("打开文件"));
    playm = addImageButton(this, QStringLiteral("playm"), 7320, 75, QStringLiteral("播放"));
    pausem = addImageButton(this, QStringLiteral("pausem"), 7560, 75, QStringLiteral("暂停"));
    exitm = addImageButton(this, QStringLiteral("exitm"), 7800, 75, QStringLiteral("退出"));

    openup = addPictureHolder(this, QStringLiteral("openup"), pictures::BarOpenUp, 0);
    opendown = addPictureHolder(this, QStringLiteral("opendown"), pictures::BarOpenDown, 1);
    playup = addPictureHolder(this, QStringLiteral("playup"), pictures::BarPlayUp, 2);
    playdown = addPictureHolder(this, QStringLiteral("playdown"), pictures::BarPlayDown, 3);
    noplay = addPictureHolder(this, QStringLiteral("noplay"), pictures::BarPlayGrey, 4);
    pauseup = addPictureHolder(this, QStringLiteral("pauseup"), pictures::BarPauseUp, 5);
    pausedown = addPictureHolder(this, QStringLiteral("pausedown"), pictures::BarPauseDown, 6);
    nopause = addPictureHolder(this, QStringLiteral("nopause"), pictures::BarPauseGrey, 7);
    exitup = addPictureHolder(this, QStringLiteral("exitup"), pictures::BarExitUp, 8);
    exitdown = addPictureHolder(this, QStringLiteral("exitdown"), pictures::BarExitDown, 9);

    // Running from the start: the start caption scrolls from the first tick.
    Timer1 = new Timer(this, QStringLiteral("Timer1"), 150);

    CommonDialog1->setFilter(QStringLiteral("Flash动画（＊.swf）|*.swf"));

    connect(this, &Control::MouseDown, this, &Form1::Form_MouseDown);
    connect(this, &Control::MouseMove, this, &Form1::Form_MouseMove);
    connect(Llogo, &Control::MouseDown, this, &Form1::Llogo_MouseDown);
    connect(Llogo, &Control::MouseMove, this, &Form1::Llogo_MouseMove);
    connect(logo, &Control::Click, this, &Form1::logo_Click);
    connect(logo, &Control::MouseDown, this, &Form1::logo_MouseDown);
    connect(openm, &Control::Click, this, &Form1::openm_Click);
    connect(playm, &Control::Click, this, &Form1::playm_Click);
    connect(pausem, &Control::Click, this, &Form1::pausem_Click);
    connect(exitm, &Control::Click, this, &Form1::exitm_Click);
    connect(openm, &Control::MouseDown, this, &Form1::openm_MouseDown);
    connect(openm, &Control::MouseUp, this, &Form1::openm_MouseUp);
    connect(playm, &Control::MouseDown, this, &Form1::playm_MouseDown);
    connect(playm, &Control::MouseUp, this, &Form1::playm_MouseUp);
    connect(pausem, &Control::MouseDown, this, &Form1::pausem_MouseDown);
    connect(pausem, &Control::MouseUp, this, &Form1::pausem_MouseUp);
    connect(exitm, &Control::MouseDown, this, &Form1::exitm_MouseDown);
    connect(exitm, &Control::MouseUp, this, &Form1::exitm_MouseUp);
    connect(Timer1, &Timer::Tick, this, &Form1::Timer1_Timer);
}

Form1::~Form1()
{
    // The movie window has no owner; it goes with the bar.
    delete form2_;
}

void Form1::Form_Load()
{
    showHolder(*openm, *openup);
    playm->setEnabled(false);
    pausem->setEnabled(false);
    showHolder(*playm, *noplay);
    showHolder(*pausem, *nopause);
    showHolder(*exitm, *exitup);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Form_Unload: closing the bar ends the program, as the exit button does.
    event->accept();
    emit ProgramEnd();
}

void Form1::Form_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void Form1::Form_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

void Form1::Llogo_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void Form1::Llogo_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

// Both the press and the click show the box; the second time only brings it
// forward.
void Form1::logo_Click()
{
    about_.Show();
}

void Form1::logo_MouseDown()
{
    about_.Show();
}

void Form1::openm_Click()
{
    openfile();
}

void Form1::openfile()
{
    CommonDialog1->setDialogTitle(QStringLiteral("打开文件"));
    CommonDialog1->setFileName({});
    CommonDialog1->ShowOpen();
    const QString path = CommonDialog1->FileName();

    // Shown and brought forward after a cancel too.
    Form2& movie = ensureMovieWindow();
    movie.raise();
    movie.Show();
    // A cancel changes nothing else: the movie that plays goes on, and the
    // marquee and the buttons keep telling of it.
    if (path.isEmpty())
        return;

    movie.ShockwaveFlash1->setMovie(path);
    setButton(*playm, *noplay, false);
    setButton(*pausem, *pauseup, true);
    setMarqueeColour(Purple);
    // The marquee goes on from where the old text stood.
    Lname->setCaption(path);
    AutoSize(*Lname);
}

void Form1::playm_Click()
{
    ensureMovieWindow().ShockwaveFlash1->Play();
    setButton(*playm, *noplay, false);
    setButton(*pausem, *pauseup, true);
}

void Form1::pausem_Click()
{
    ensureMovieWindow().ShockwaveFlash1->Stop();
    setButton(*pausem, *nopause, false);
    setButton(*playm, *playup, true);
}

void Form1::exitm_Click()
{
    emit ProgramEnd();
}

void Form1::openm_MouseDown()
{
    showHolder(*openm, *opendown);
}

void Form1::openm_MouseUp()
{
    showHolder(*openm, *openup);
}

void Form1::playm_MouseDown()
{
    showHolder(*playm, *playdown);
}

// Released, play and pause show their grey look, which the click that
// follows confirms by disabling the button.
void Form1::playm_MouseUp()
{
    showHolder(*playm, *noplay);
}

void Form1::pausem_MouseDown()
{
    showHolder(*pausem, *pausedown);
}

void Form1::pausem_MouseUp()
{
    showHolder(*pausem, *nopause);
}

void Form1::exitm_MouseDown()
{
    showHolder(*exitm, *exitdown);
}

void Form1::exitm_MouseUp()
{
    showHolder(*exitm, *exitup);
}

void Form1::Timer1_Timer()
{
    Lname->setLeft(Lname->Left() - 20);
    // Only once the whole text has left the box does it come back in, near
    // the box's right end.
    if (Lname->Left() + Lname->Width() < 0)
        Lname->setLeft(Pbox->Width() - 200);
}

Form2* Form1::movieWindow() const
{
    return form2_;
}

Form2& Form1::ensureMovieWindow()
{
    if (!form2_)
        form2_ = new Form2(makeFlash_);
    return *form2_;
}

void Form1::setMarqueeColour(std::uint32_t colour)
{
    Lname->setForeColor(colour);
    Llogo->setForeColor(colour);
}
