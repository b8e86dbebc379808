#pragma once

#include <cstdint>
#include <memory>

#include <QPointer>

#include "companions/bar/about.h"
#include "companions/bar/barform.h"
#include "platform/commondialog.h"
#include "platform/flashcontrol.h"

class MovieWindow;
class Image;
class ImageButton;
class Label;
class PictureBox;
class Timer;

// QuindleF's bar and start-up window, the design's Form1: a logo that opens
// the about box, the title, the marquee with the movie's path, and the open,
// play, pause and exit buttons. Play and pause keep their state in nothing
// but their Enabled flags and pictures.
class FlashPlayerBar : public BarForm {
    Q_OBJECT

public:
    FlashPlayerBar(std::unique_ptr<CommonDialog> dialog, FlashControlMaker makeFlash);
    ~FlashPlayerBar() override;

    Image* logo;
    Label* Llogo;
    PictureBox* Pbox;
    Label* Lname;
    ImageButton* openm;
    ImageButton* playm;
    ImageButton* pausem;
    ImageButton* exitm;
    // The picture holders.
    Image* openup;
    Image* opendown;
    Image* playup;
    Image* playdown;
    Image* noplay;
    Image* pauseup;
    Image* pausedown;
    Image* nopause;
    Image* exitup;
    Image* exitdown;
    Timer* Timer1;
    const std::unique_ptr<CommonDialog> CommonDialog1;

    // The movie window as it stands: none before the first open, none after
    // the user has closed it.
    MovieWindow* movieWindow() const;
    About* aboutWindow() const { return about_.window(); }

signals:
    // The user ended the program: the exit button, or the bar closed.
    void ProgramEnd();

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void Llogo_MouseDown(int button, int shift, float x, float y);
    void Llogo_MouseMove(int button, int shift, float x, float y);
    void logo_Click();
    void logo_MouseDown();
    void openm_Click();
    void playm_Click();
    void pausem_Click();
    void exitm_Click();
    void Timer1_Timer();

    void openfile();
    // The movie window, created hidden with an empty Flash control when
    // there is none.
    MovieWindow& ensureMovieWindow();
    void setMarqueeColour(std::uint32_t colour);

    FlashControlMaker makeFlash_;
    QPointer<MovieWindow> form2_;
    AboutBox about_;
};
