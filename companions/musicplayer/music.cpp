#include "companions/musicplayer/music.h"

#include <QIcon>
#include <QPixmap>

#include "companions/bar/abouttexts.h"
#include "companions/bar/autosize.h"
#include "companions/bar/imagebutton.h"
#include "companions/bar/screentip.h"
#include "companions/musicplayer/timetext.h"
#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturepaths.h"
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

Music::Music(std::unique_ptr<CommonDialog> dialog, std::unique_ptr<MediaControl> media)
    : BarForm(QStringLiteral("music")), MMControl1(std::move(media)),
      CommonDialog1(std::move(dialog)), about_(aboutDesign())
{
    setWindowIcon(QIcon(pictures::MusicIcon));
    setPicture(QPixmap(pictures::MusicBar));
    // The program ends with its last window. Qt passes over tool windows
    // when it looks for that one; the bar and the about box must count.
    setAttribute(Qt::WA_QuitOnClose);

    logo = new Image(this, QStringLiteral("logo"));
    logo->Move(80, 75, 165, 165);
    logo->setPicture(QPixmap(pictures::MusicLogo));

    Label3 = addLabel(this, QStringLiteral("Label3"), 480, 1980,
                      QStringLiteral("Quindle Mp3 Player DEMO"));
    Label2 = addLabel(this, QStringLiteral("Label2"), 2880, 900, QStringLiteral("Lost 00:00"));
    Label1 = addLabel(this, QStringLiteral("Label1"), 4920, 450, QStringLiteral("00:00"));
    // Its tip is the path of the file.
    KeepToolTipWithinScreen(*Label3);

    // The two halves of the switch lie on one spot; one shows at a time.
    topm = addImageButton(this, QStringLiteral("topm"), 6840, 45, QStringLiteral("不在最前"));
    topm->setPicture(QPixmap(pictures::MusicOnTop));
    topn = addImageButton(this, QStringLiteral("topn"), 6840, 45, QStringLiteral("窗口最前"));
    topn->setPicture(QPixmap(pictures::MusicNotOnTop));
    topn->hide();

    openm = addImageButton(this, QStringLiteral("openm"), 7080, 40, QStringLiteral("打开文件"));
    playm = addImageButton(this, QStringLiteral("playm"), 7320, 40, QStringLiteral("播放"));
    pausem = addImageButton(this, QStringLiteral("pausem"), 7560, 40, QStringLiteral("暂停"));
    exitm = addImageButton(this, QStringLiteral("exitm"), 7800, 40, QStringLiteral("退出"));

    openup = addPictureHolder(this, QStringLiteral("openup"), pictures::MusicOpenUp, 0);
    opendown = addPictureHolder(this, QStringLiteral("opendown"), pictures::MusicOpenDown, 1);
    playup = addPictureHolder(this, QStringLiteral("playup"), pictures::MusicPlayUp, 2);
    playdown = addPictureHolder(this, QStringLiteral("playdown"), pictures::MusicPlayDown, 3);
    unplay = addPictureHolder(this, QStringLiteral("unplay"), pictures::MusicPlayGrey, 4);
    pauseup = addPictureHolder(this, QStringLiteral("pauseup"), pictures::MusicPauseUp, 5);
    pausedown = addPictureHolder(this, QStringLiteral("pausedown"), pictures::MusicPauseDown, 6);
    unpause = addPictureHolder(this, QStringLiteral("unpause"), pictures::MusicPauseGrey, 7);
    exitup = addPictureHolder(this, QStringLiteral("exitup"), pictures::MusicExitUp, 8);
    exitdown = addPictureHolder(this, QStringLiteral("exitdown"), pictures::MusicExitDown, 9);

    // Nothing is open yet: play wears a light-grey picture of its own.
    showHolder(*openm, *openup);
    playm->setPicture(QPixmap(pictures::MusicPlayStart));
    playm->setEnabled(false);
    setButton(*pausem, *unpause, false);
    showHolder(*exitm, *exitup);

    MMControl1->setUpdateInterval(StatusInterval);

    connect(this, &Control::MouseDown, this, &Music::Form_MouseDown);
    connect(this, &Control::MouseMove, this, &Music::Form_MouseMove);
    for (Label* label : {Label1, Label2, Label3}) {
        connect(label, &Control::MouseDown, this, &Music::Label_MouseDown);
        connect(label, &Control::MouseMove, this, &Music::Label_MouseMove);
    }
    connect(logo, &Control::MouseDown, this, &Music::logo_MouseDown);
    connect(logo, &Control::Click, this, &Music::logo_Click);
    connect(topm, &Control::Click, this, &Music::topm_Click);
    connect(topn, &Control::Click, this, &Music::topn_Click);
    connect(openm, &Control::Click, this, &Music::openm_Click);
    connect(playm, &Control::Click, this, &Music::playm_Click);
    connect(pausem, &Control::Click, this, &Music::pausem_Click);
    connect(exitm, &Control::Click, this, &Music::exitm_Click);
    connect(openm, &Control::MouseDown, this, &Music::openm_MouseDown);
    connect(openm, &Control::MouseUp, this, &Music::openm_MouseUp);
    connect(playm, &Control::MouseDown, this, &Music::playm_MouseDown);
    connect(playm, &Control::MouseUp, this, &Music::playm_MouseUp);
    connect(pausem, &Control::MouseDown, this, &Music::pausem_MouseDown);
    connect(pausem, &Control::MouseUp, this, &Music::pausem_MouseUp);
    connect(exitm, &Control::MouseDown, this, &Music::exitm_MouseDown);
    connect(exitm, &Control::MouseUp, this, &Music::exitm_MouseUp);
    connect(MMControl1.get(), &MediaControl::StatusUpdate, this, &Music::MMControl1_StatusUpdate);
}

void Music::Form_Load()
{
    SetTopMost(*this, true);
}

// Any button brings the bar to the front and anchors a drag; only the left
// one then moves it.
void Music::Form_MouseDown(int, int, float x, float y)
{
    raise();
    armBarDrag(x, y);
}

void Music::Form_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

void Music::Label_MouseDown(int button, int, float x, float y)
{
    BeginBarDrag(button, x, y);
}

void Music::Label_MouseMove(int button, int, float x, float y)
{
    TrackBarDrag(button, x, y);
}

// A press of any button shows the box, and so does the click that may
// follow; the second time changes nothing more.
void Music::logo_MouseDown()
{
    about();
}

void Music::logo_Click()
{
    about();
}

void Music::about()
{
    // The box must not hide under a bar that stays on top.
    topm_Click();
    about_.Show();
    about_.window()->setAttribute(Qt::WA_QuitOnClose);
}

void Music::topm_Click()
{
    SetTopMost(*this, false);
    topm->hide();
    topn->show();
}

void Music::topn_Click()
{
    SetTopMost(*this, true);
    topm->show();
    topn->hide();
}

void Music::openm_Click()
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

void Music::playm_Click()
{
    MMControl1->setCommand(QStringLiteral("play"));
    showPlaying();
}

void Music::pausem_Click()
{
    MMControl1->setCommand(QStringLiteral("pause"));
    setButton(*pausem, *unpause, false);
    setButton(*playm, *playup, true);
}

void Music::exitm_Click()
{
    MMControl1->setCommand(QStringLiteral("Stop"));
    MMControl1->setCommand(QStringLiteral("Close"));
    // The program ends with its last window: at once, or when the user
    // closes an about box that is still open.
    close();
}

void Music::openm_MouseDown()
{
    showHolder(*openm, *opendown);
}

// The release readies play and pause for the file about to open, whether or
// not a click follows.
void Music::openm_MouseUp()
{
    showHolder(*openm, *openup);
    beforeOpen_ =
        MediaButtons{playm->isEnabled(), playm->Picture(), pausem->isEnabled(), pausem->Picture()};
    showPlaying();
}

void Music::playm_MouseDown()
{
    showHolder(*playm, *playdown);
}

void Music::playm_MouseUp()
{
    showHolder(*playm, *playup);
}

void Music::pausem_MouseDown()
{
    showHolder(*pausem, *pausedown);
}

void Music::pausem_MouseUp()
{
    showHolder(*pausem, *pauseup);
}

void Music::exitm_MouseDown()
{
    showHolder(*exitm, *exitdown);
}

void Music::exitm_MouseUp()
{
    showHolder(*exitm, *exitup);
}

void Music::MMControl1_StatusUpdate()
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

void Music::showPlaying()
{
    setButton(*playm, *unplay, false);
    setButton(*pausem, *pauseup, true);
}

void Music::showCaption(Label& label, const QString& caption)
{
    label.setCaption(caption);
    AutoSize(label);
}
