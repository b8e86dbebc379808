#include "platform/image.h"
#include "shell/messagewindow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/robutton.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/twips.h"
#include "platform/windowdrag.h"
#include "shell/designkit.h"
#include "shell/msg.h"
#include "shell/msgbig.h"
#include "shell/msgmid.h"
#include "shell/msgmid2.h"
#include "shell/msgpic.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"

namespace {

using Opening = MessageWindow::Opening;

const QString Kerrowin = QStringLiteral("The Kerrowin Message");

const MessageWindow::Design Designs[] = {
    {Msg::Name.toString(), 3960, 1470, QString(), 110, Opening::CentreOfScreen, true,
     pictures::MsgBackground, 1320, 1100, 1215, 255},
    {Msgmid::Name.toString(), 5535, 3405, Kerrowin, 20, Opening::CentreOfCaller, false,
     pictures::MsgmidBackground, 2160, 3000, 1095, 315},
    {Msgmid2::Name.toString(), 4140, 2535, Kerrowin, 20, Opening::CentreOfCaller, false,
     pictures::Msgmid2Background, 1560, 2160, 975, 225},
    {Msgbig::Name.toString(), 6975, 3945, QStringLiteral("请客观对待分析结果"), 110,
     Opening::CentreOfScreen, false, pictures::MsgbigBackground, 2760, 3480, 1455, 345},
    {Msgpic::Name.toString(), 6225, 4125, Kerrowin, 110, Opening::CentreOfCaller, false,
     pictures::MsgpicBackground, 2640, 3720, 1095, 345},
};

// The two tones of the caption: a pale blue-grey copy, then the dark blue
// one a little lower.
constexpr std::uint32_t TitleShadow = 0xC1A997;
constexpr std::uint32_t TitleInk = 0xA9601F;
constexpr float TitleLeft = 200;
constexpr float TitleDrop = 10;

designkit::Place okPlace(const MessageWindow::Design& design)
{
    return {design.okLeft, design.okTop, design.okWidth, design.okHeight};
}

} // namespace

const MessageWindow::Design& MessageWindow::design(const QString& name)
{
    for (const Design& row : Designs) {
        if (row.name == name)
            return row;
    }
    Q_ASSERT_X(false, "MessageWindow::design", "no such message window");
    return Designs[0];
}

MessageWindow::MessageWindow(WindowRegistry& registry, const Design& design)
    : Form(design.name, design.width, design.height), registry_(registry), design_(design)
{
    setCaption(design.caption);
    setPicture(CompiledInPicture(design.background));

    ROButton1 = designkit::pushButton(this, {.name = QStringLiteral("ROButton1"),
                                             .place = okPlace(design),
                                             .caption = QStringLiteral("确定")});
    connect(ROButton1, &Control::Click, this, &MessageWindow::ROButton1_Click);
    dragBy(this);

    // The window gets its design size once, now, and is never resized.
    PaintTitle();
}

void MessageWindow::restoreDesignLayout()
{
    designkit::place(ROButton1, okPlace(design_));
}

void MessageWindow::PaintTitle()
{
    QPixmap canvas = Picture();
    if (canvas.isNull()) {
        canvas = QPixmap(size());
        canvas.fill(colors::toQColor(BackColor()));
    }
    QPainter painter(&canvas);
    painter.setFont(font());
    // The drawing position is the top of the text, not its baseline.
    const int ascent = QFontMetrics(font()).ascent();
    const int left = twips::toPixels(TitleLeft);
    painter.setPen(colors::toQColor(TitleShadow));
    painter.drawText(left, twips::toPixels(design_.titleTop) + ascent, Caption());
    painter.setPen(colors::toQColor(TitleInk));
    painter.drawText(left, twips::toPixels(design_.titleTop + TitleDrop) + ascent, Caption());
    painter.end();
    setPicture(canvas);
}

void MessageWindow::DragWindow(int button)
{
    if (button == 1)
        ::DragWindow(this);
}

void MessageWindow::dragBy(Control* control)
{
    connect(control, &Control::MouseDown, this,
            [this](int button, int, float, float) { DragWindow(button); });
}

void MessageWindow::addShrinkFont(Label* label, Label* text)
{
    connect(label, &Control::MouseDown, this, [this, text](int button, int, float, float) {
        ShrinkFont(text);
        DragWindow(button);
    });
}

void MessageWindow::ShrinkFont(Label* text)
{
    text->setDesignFont(fonts::designFont(text->font().family(), 8, text->font().bold()));
}

void MessageWindow::ROButton1_Click()
{
    // Forgotten at once: a caller that resumes after this window may fill the
    // next one before the event loop gets round to deleting this one.
    if (registry_.existing(objectName()) == this)
        registry_.release(objectName());
    Hide();
    deleteLater();
}

void MessageWindow::showEvent(QShowEvent* event)
{
    // Placed on the first showing only: shown again, it stays where the user
    // has moved it.
    if (!placed_) {
        placed_ = true;
        placeForOpening();
    }
    Form::showEvent(event);
}

void MessageWindow::placeForOpening()
{
    const Form* caller = design_.opening == Opening::CentreOfCaller ? callingWindow() : nullptr;
    if (caller) {
        const QRect around = caller->frameGeometry();
        Move(twips::fromPixels(around.x() + (around.width() - width()) / 2),
             twips::fromPixels(around.y() + (around.height() - height()) / 2));
        return;
    }
    centerOnScreen();
}

const Form* MessageWindow::callingWindow() const
{
    // The program shows one of its own windows at a time (navigation shows
    // the next one and hides the last before the user can act), and every
    // message is asked for by a handler of that window. The active window is
    // no guide: a message open modeless in front of the caller stays active
    // where no window manager moves the focus. With none of the program's
    // windows shown (a caller that hid itself first), or two in passing, the
    // message keeps to the screen's centre.
    const Form* caller = nullptr;
    for (const Form* shown : registry_.shownWindows()) {
        if (qobject_cast<const MessageWindow*>(shown))
            continue;
        if (caller)
            return nullptr;
        caller = shown;
    }
    return caller;
}

void MessageWindow::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    if (design_.thinBorder) {
        QPainter painter(this);
        painter.setPen(colors::toQColor(colors::WindowFrame));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
