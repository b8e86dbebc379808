#include "companions/musicplayer/musicplayerbar.h"

#include <QIcon>
#include <QPixmap>

#include "companions/bar/abouttexts.h"
#include "companions/bar/autosize.h"
#include "companions/bar/barbuttons.h"
#include "companions/bar/imagebutton.h"
#include "companions/bar/screentip.h"
#include "companions/musicplayer/pictures.h"
#include "companions/musicplayer/timetext.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/topmost.h"

namespace {

constexpr int StatusInterval = 1000;

AboutDesign aboutDesign()
{
    return {QStringLiteral("QUINDLE"), QStringLiteral("Image1"), 4560, abouttexts::Quindle(),
            pictures::MusicIcon};
}

Label* addLabel(QWidget* bar, const QString& name, float left, float width, const QString& caption)
{
    auto* label = new Label(bar, name);
    label->setBackStyle(Label::BackStyle::Transparent);
    label->setForeColor(colors::HighlightText);
    label->setCaption(caption);
    label->Move(left, 75, width, 180);
    AutoSize(*label);
    return label;
}

} // namespace

MusicPlayerBar::MusicPlayerBar(std::unique_ptr<CommonDialog> dialog,
                               std::unique_ptr<MediaControl> media)
    : BarForm(QStringLiteral("music")), MMControl1(std::move(media)),
      CommonDialog1(std::move(dialog)), about_(aboutDesign())
{
    setWindowIcon(QIcon(CompiledInPicture(pictures::MusicIcon)));
    setPicture(CompiledInPicture(pictures::MusicBar));
    // The program ends with its last window. Qt passes over tool windows
    // when it looks for that one; the bar and the about box must count.
    setAttribute(Qt::WA_QuitOnClose);

    logo = new Image(this, QStringLiteral("logo"));
    logo->Move(80, 75, 165, 165);
    logo->setPicture(CompiledInPicture(pictures::MusicLogo));

    Label3 = addLabel(this, QStringLiteral("Label3"), 480, 1980,
                      QStringLiteral("Quindle Mp3 Player DEMO"));
    Label2 = addLabel(this, QStringLiteral("Label2"), 2880, 900, QStringLiteral("Lost 00:00"));
    Label1 = addLabel(this, QStringLiteral("Label1"), 4920, 450, QStringLiteral("00:00"));
    // Its tip is the path of the file.
    KeepToolTipWithinScreen(*Label3);

    // The two halves of the switch lie on one spot; one shows at a time.
    topm = addImageButton(this, QStringLiteral("topm"), 6840, 45, QStringLiteral("不在最前"));
    topm->setPicture(CompiledInPicture(pictures::MusicOnTop));
    topn = addImageButton(this, QStringLiteral("topn"), 6840, 45, QStringLiteral("窗口最前"));
    topn->setPicture(CompiledInPicture(pictures::MusicNotOnTop));
    topn->hide();

    // openm_MouseDown ... exitm_MouseUp: each row's press look; openm_MouseUp
    // below readies play and pause besides.
    // Released, every button shows its up look again; play and pause turn
    // grey only when a click disables them.
    const BarButtonRow<MusicPlayerBar> buttons[] = {
        {{&MusicPlayerBar::openm, u"openm", 7080, u"打开文件"},
         {&MusicPlayerBar::openup, u"openup", pictures::MusicOpenUp},
         {&MusicPlayerBar::opendown, u"opendown", pictures::MusicOpenDown}},
        {{&MusicPlayerBar::playm, u"playm", 7320, u"播放"},
         {&MusicPlayerBar::playup, u"playup", pictures::MusicPlayUp},
         {&MusicPlayerBar::playdown, u"playdown", pictures::MusicPlayDown},
         {&MusicPlayerBar::unplay, u"unplay", pictures::MusicPlayGrey}},
        {{&MusicPlayerBar::pausem, u"pausem", 7560, u"暂停"},
         {&MusicPlayerBar::pauseup, u"pauseup", pictures::MusicPauseUp},
         {&MusicPlayerBar::pausedown, u"pausedown", pictures::MusicPauseDown},
         {&MusicPlayerBar::unpause, u"unpause", pictures::MusicPauseGrey}},
        {{&MusicPlayerBar::exitm, u"exitm", 7800, u"退出"},
         {&MusicPlayerBar::exitup, u"exitup", pictures::MusicExitUp},
         {&MusicPlayerBar::exitdown, u"exitdown", pictures::MusicExitDown}},
    };
    addBarButtons(*this, 40, buttons);

    // Nothing is open yet: play wears a light-grey picture of its own.
    showHolder(*openm, *openup);
    playm->setPicture(CompiledInPicture(pictures::MusicPlayStart));
    playm->setEnabled(false);
    setButton(*pausem, *unpause, false);
    showHolder(*exitm, *exitup);

    MMControl1->setUpdateInterval(StatusInterval);

    connect(this, &Control::MouseDown, this, &MusicPlayerBar::Form_MouseDown);
    connect(this, &Control::MouseMove, this, &MusicPlayerBar::Form_MouseMove);
    for (Label* label : {Label1, Label2, Label3}) {
        connect(label, &Control::MouseDown, this, &MusicPlayerBar::Label_MouseDown);
        connect(label, &Control::MouseMove, this, &MusicPlayerBar::Label_MouseMove);
    }
    connect(logo, &Control::MouseDown, this, &MusicPlayerBar::logo_MouseDown);
    connect(logo, &Control::Click, this, &MusicPlayerBar::logo_Click);
    connect(topm, &Control::Click, this, &MusicPlayerBar::topm_Click);
    connect(topn, &Control::Click, this, &MusicPlayerBar::topn_Click);
    connect(openm, &Control::Click, this, &MusicPlayerBar::openm_Click);
    connect(playm, &Control::Click, this, &MusicPlayerBar::playm_Click);
    connect(pausem, &Control::Click, this, &MusicPlayerBar::pausem_Click);
    connect(exitm, &Control::Click, this, &MusicPlayerBar::exitm_Click);
    connect(openm, &Control::MouseUp, this, &MusicPlayerBar::openm_MouseUp);
    connect(MMControl1.get(), &MediaControl::StatusUpdate, this,
            &MusicPlayerBar::MMControl1_StatusUpdate);
}

void MusicPlayerBar::Form_Load()
{
    SetTopMost(*this, true);
}

// Any button brings the bar to the front and anchors a drag; only the left
// one then moves it.
void MusicPlayerBar::Form_MouseDown(int, int, float x, float y)
{
    raise();
    armBarDrag(x, y);
}

void MusicPlayerBar::Form_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

void MusicPlayerBar::Label_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void MusicPlayerBar::Label_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

// A press of any button shows the box, and so does the click that may
// follow; the second time changes nothing more.
void MusicPlayerBar::logo_MouseDown()
{
    about();
}

void MusicPlayerBar::logo_Click()
{
    about();
}

void MusicPlayerBar::about()
{
    // The box must not hide under a bar that stays on top.
    topm_Click();
    about_.Show();
    about_.window()->setAttribute(Qt::WA_QuitOnClose);
}

void MusicPlayerBar::topm_Click()
{
    SetTopMost(*this, false);
    topm->hide();
    topn->show();
}

void MusicPlayerBar::topn_Click()
{
    SetTopMost(*this, true);
    topm->show();
    topn->hide();
}

void MusicPlayerBar::openm_Click()
{
    CommonDialog1->setDialogTitle(QStringLiteral("打开MP3文件"));
    CommonDialog1->setFileName({});
    // One entry listing every file, whatever its type.
    CommonDialog1->setFilter(QStringLiteral("支持mp3 mpg avi wav asf wmv文件|*.*"));
    CommonDialog1->ShowOpen();
    const QString chosen = CommonDialog1->FileName();
    if (chosen.isEmpty()) {
        // A cancel changes nothing: the file that plays goes on, and play and
        // pause show again what they showed before the open button was
        // released.
        if (beforeOpen_) {
            playm->setPicture(beforeOpen_->playPicture);
            playm->setEnabled(beforeOpen_->playEnabled);
            pausem->setPicture(beforeOpen_->pausePicture);
            pausem->setEnabled(beforeOpen_->pauseEnabled);
            beforeOpen_.reset();
        }
        return;
    }
    beforeOpen_.reset();
    curfile_ = chosen;

    // The file that plays is stopped and closed before the new one opens,
    // which plays at once.
    MMControl1->setCommand(QStringLiteral("Stop"));
    MMControl1->setCommand(QStringLiteral("Close"));
    MMControl1->setFileName(curfile_);
    MMControl1->setDeviceType({});
    MMControl1->setCommand(QStringLiteral("Open"));
    MMControl1->setCommand(QStringLiteral("play"));

    showCaption(*Label1, TimeText(MMControl1->Length()));
    showPlaying();
}

void MusicPlayerBar::playm_Click()
{
    MMControl1->setCommand(QStringLiteral("play"));
    showPlaying();
}

void MusicPlayerBar::pausem_Click()
{
    MMControl1->setCommand(QStringLiteral("pause"));
    setButton(*pausem, *unpause, false);
    setButton(*playm, *playup, true);
}

void MusicPlayerBar::exitm_Click()
{
    MMControl1->setCommand(QStringLiteral("Stop"));
    MMControl1->setCommand(QStringLiteral("Close"));
    // The program ends with its last window: at once, or when the user
    // closes an about box that is still open.
    close();
}

// The release readies play and pause for the file about to open, whether or
// not a click follows.
void MusicPlayerBar::openm_MouseUp()
{
    beforeOpen_ =
        MediaButtons{playm->isEnabled(), playm->Picture(), pausem->isEnabled(), pausem->Picture()};
    showPlaying();
}

void MusicPlayerBar::MMControl1_StatusUpdate()
{
    const QString position = TimeText(MMControl1->Position());
    showCaption(*Label2, QStringLiteral("Lost ") + position);
    Label3->setToolTip(curfile_);
    // Within the last second of the medium, playing or paused, it is over:
    // only a new open plays again.
    if (Label1->Caption() == position) {
        setButton(*playm, *unplay, false);
        setButton(*pausem, *unpause, false);
    }
}

void MusicPlayerBar::showPlaying()
{
    setButton(*playm, *unplay, false);
    setButton(*pausem, *pauseup, true);
}

void MusicPlayerBar::showCaption(Label& label, const QString& caption)
{
    label.setCaption(caption);
    AutoSize(label);
}
