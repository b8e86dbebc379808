#pragma once

#include <memory>
#include <optional>

#include <QPixmap>
#include <QString>

#include "companions/bar/about.h"
#include "companions/bar/barform.h"
#include "platform/commondialog.h"
#include "platform/mediacontrol.h"

class Image;
class ImageButton;
class Label;

// quindle's bar and start-up window, the design's music: a logo that opens
// the about box, the title, the elapsed time and the length of the medium,
// the always-on-top switch, and the open, play, pause and exit buttons. The medium plays in the
// media control; the bar keeps the play state in nothing but the Enabled
// flags and pictures of its play and pause buttons, and reads the times
// when the control's status notification comes.
class MusicPlayerBar : public BarForm {
    Q_OBJECT

public:
    MusicPlayerBar(std::unique_ptr<CommonDialog> dialog, std::unique_ptr<MediaControl> media);

    Image* logo;
    Label* Label3;
    Label* Label2;
    Label* Label1;
    ImageButton* topm;
    ImageButton* topn;
    ImageButton* openm;
    ImageButton* playm;
    ImageButton* pausem;
    ImageButton* exitm;
    // The picture holders.
    Image* openup;
    Image* opendown;
    Image* playup;
    Image* playdown;
    Image* unplay;
    Image* pauseup;
    Image* pausedown;
    Image* unpause;
    Image* exitup;
    Image* exitdown;
    const std::unique_ptr<MediaControl> MMControl1;
    const std::unique_ptr<CommonDialog> CommonDialog1;

    // The file the bar opened last; empty before the first.
    const QString& curfile() const { return curfile_; }
    About* aboutWindow() const { return about_.window(); }

protected:
    void Form_Load() override;

private:
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    // Label1_MouseDown, Label2_MouseDown and Label3_MouseDown, and their
    // MouseMove: the three labels are drag handles alike.
    void Label_MouseDown(int button, int shift, float x, float y);
    void Label_MouseMove(int button, int shift, float x, float y);
    void logo_MouseDown();
    void logo_Click();
    void topm_Click();
    void topn_Click();
    void openm_Click();
    void playm_Click();
    void pausem_Click();
    void exitm_Click();
    void openm_MouseUp();
    void MMControl1_StatusUpdate();

    void about();
    void showPlaying();
    void showCaption(Label& label, const QString& caption);

    // What play and pause showed before the open button's release set them,
    // for a cancelled open to put back.
    struct MediaButtons {
        bool playEnabled;
        QPixmap playPicture;
        bool pauseEnabled;
        QPixmap pausePicture;
    };
    std::optional<MediaButtons> beforeOpen_;
    QString curfile_;
    AboutBox about_;
};
