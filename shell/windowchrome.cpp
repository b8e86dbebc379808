#include "shell/windowchrome.h"

#include <QPixmap>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/programstart.h"
#include "platform/smartnetxpbutton.h"
#include "platform/timer.h"
#include "platform/windowdrag.h"
#include "shell/designkit.h"
#include "shell/main.h"
#include "shell/menutable.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"

namespace {

// The panels lie below the client area until they are opened.
constexpr float PanelParkingTop = 6120;

} // namespace

WindowChrome::WindowChrome(WindowRegistry& registry, const Setup& setup)
    : Form(setup.name, 8010, 5400), registry_(registry), setup_(setup),
      ownEntry_(menu::entryOpening(setup.name))
{
    const QFont song9 = fonts::designFont(fonts::Song, 9);
    // Every window first appears where the main window starts, in the middle of
    // the screen; afterwards each keeps wherever the user moved it.
    centerOnScreen();

    // The looks of the two image buttons wait in hidden holders below the
    // client area.
    const struct {
        Image* WindowChrome::*member;
        designkit::ImageRow row;
    } images[] = {
        {&WindowChrome::ImMin1, {"ImMin1", {6000, 5640}, pictures::Minimise, false}},
        {&WindowChrome::ImMin2, {"ImMin2", {6240, 5640}, pictures::MinimisePressed, false}},
        {&WindowChrome::ImClose1, {"ImClose1", {6000, 5880}, pictures::Close, false}},
        {&WindowChrome::ImClose2, {"ImClose2", {6240, 5880}, pictures::ClosePressed, false}},
        {&WindowChrome::Immin, {"Immin", {7320, 120, 255, 240}, pictures::Minimise}},
        {&WindowChrome::Imclose, {"Imclose", {7680, 120, 255, 240}, pictures::Close}},
        {&WindowChrome::titleImage, {setup.titleImage, {6600, 5040, 1380, 315}, pictures::Title}},
    };
    for (const auto& [member, row] : images)
        this->*member = designkit::image(this, row);

    ImageButtonLook(Immin, ImMin1, ImMin2);
    ImageButtonLook(Imclose, ImClose1, ImClose2);
    // Immin_Click
    connect(Immin, &Control::Click, this, [this] { showMinimized(); });
    // Imclose_Click
    connect(Imclose, &Control::Click, this, &WindowChrome::RequestExit);
    // Form_MouseDown, Image1_MouseDown (Imlogo_MouseDown in the main window)
    connect(titleImage, &Control::MouseDown, this,
            [this](int button, int, float, float) { DragWindow(button); });
    connect(this, &Control::MouseDown, this,
            [this](int button, int, float, float) { DragWindow(button); });
    closeMenusOnHover(this);

    // The menu bar, ROButton1 to ROButton6: ROButton1_Click, ROButton1_MouseDown ...
    // ShowDropPanel; ROButton1_MouseMove ... HideOtherPanels.
    for (int k = 0; k < menu::PanelCount; ++k) {
        const menu::Panel& shape = menu::Panels[static_cast<std::size_t>(k)];
        auto* button = new ROButton(this, shape.button.toString());
        PropertyBag stored{{QStringLiteral("caption"), shape.buttonCaption.toString()},
                           {QStringLiteral("Font"), song9},
                           {QStringLiteral("Enabled"), true}};
        if (shape.buttonStoresColour)
            stored.WriteProperty(QStringLiteral("ForeColor"), 0u, colors::ButtonText);
        button->ReadProperties(stored, DesignHost::of(*button));
        button->Move(240.0f + 720.0f * static_cast<float>(k), 120, 615, shape.buttonHeight);
        connect(button, &Control::Click, this, [this, k] { ShowDropPanel(k + 1); });
        connect(button, &Control::MouseDown, this,
                [this, k](int, int, float, float) { ShowDropPanel(k + 1); });
        connect(button, &Control::MouseMove, this,
                [this, k](int, int, float, float) { HideOtherPanels(k + 1); });
        menuButtons[static_cast<std::size_t>(k)] = button;
    }

    xpcmdbutton2 = bottomButton(QStringLiteral("xpcmdbutton2"), setup.exitCaption, 5520);
    // xpcmdbutton2_Click
    connect(xpcmdbutton2, &Control::Click, this, &WindowChrome::RequestExit);

    // The drop panels, Frame1 to Frame6.
    for (int k = 0; k < menu::PanelCount; ++k) {
        const menu::Panel& shape = menu::Panels[static_cast<std::size_t>(k)];
        auto* panel = new Frame(this, shape.frame.toString());
        panel->setBackColor(colors::ActiveTitleBarText);
        panel->Move(240.0f + 720.0f * static_cast<float>(k), PanelParkingTop, shape.width,
                    shape.height);
        panel->hide();
        panels[static_cast<std::size_t>(k)] = panel;
    }
    for (int i = 0; i < menu::EntryCount; ++i) {
        const menu::Entry& entry = menu::Entries[static_cast<std::size_t>(i)];
        auto* item = new SmartNetXpButton(panels[static_cast<std::size_t>(entry.panel - 1)], i,
                                          entry.caption.toString(), entry.look);
        item->Move(menu::EntryLeft, entry.top, entry.width, menu::EntryHeight);
        connect(item, &SmartNetXpButton::ItemClick, this,
                &WindowChrome::SmartNetXpButton1_ItemClick);
        SmartNetXpButton1[static_cast<std::size_t>(i)] = item;
    }
}

xpgroupbox* WindowChrome::contentBox(const QString& name, const QString& caption, bool closesPanels)
{
    auto* box = new xpgroupbox(this, name);
    box->ReadProperties(PropertyBag{{QStringLiteral("Caption"), caption},
                                    {QStringLiteral("Font"), fonts::designFont(fonts::Song, 9)},
                                    {QStringLiteral("BackColor"), colors::WindowBackground}},
                        DesignHost::of(*box));
    box->Move(120, 480, 7695, 4335);
    // The content lies below the panels, which open over it.
    box->lower();
    if (closesPanels)
        closeMenusOnHover(box);
    return box;
}

xpcmdbutton* WindowChrome::bottomButton(const QString& name, const QString& caption, float left)
{
    auto* button = new xpcmdbutton(this, name);
    button->ReadProperties(PropertyBag{{QStringLiteral("Caption"), caption},
                                       {QStringLiteral("Font"), fonts::designFont(fonts::Song, 9)}},
                           DesignHost::of(*button));
    button->Move(left, 4920, 945, 300);
    return button;
}

void WindowChrome::ApplySkin()
{
    if (Form* main = registry_.existing(Main::Name.toString()))
        setPicture(main->Picture());
}

void WindowChrome::showMainWindow()
{
    if (Form* main = registry_.window(Main::Name.toString()))
        main->Show();
}

void WindowChrome::DragWindow(int button)
{
    if (button == 1)
        ::DragWindow(this);
}

void WindowChrome::ImageButtonLook(Image* image, Image* normal, Image* pressed)
{
    connect(image, &Control::MouseDown, this,
            [image, pressed](int, int, float, float) { image->setPicture(pressed->Picture()); });
    connect(image, &Control::MouseMove, this, [image, normal](int, int, float, float) {
        if (image->Tag().isEmpty()) {
            image->setPicture(normal->Picture());
            image->setTag(QStringLiteral("1"));
        }
    });
    connect(image, &Control::MouseUp, this, [image, normal](int, int, float, float) {
        image->setPicture(normal->Picture());
        image->setTag(QString());
    });
}

void WindowChrome::menuhide()
{
    for (Frame* panel : panels)
        panel->hide();
}

void WindowChrome::ShowDropPanel(int k)
{
    Frame* panel = panels[static_cast<std::size_t>(k - 1)];
    const ROButton* button = menuButtons[static_cast<std::size_t>(k - 1)];
    panel->show();
    // An open panel lies above everything else of the window.
    panel->raise();
    panel->setLeft(button->Left());
    panel->setTop(static_cast<float>(button->Top() + 310.0f));
}

void WindowChrome::HideOtherPanels(int k)
{
    for (int other = 1; other <= menu::PanelCount; ++other) {
        if (other != k)
            panels[static_cast<std::size_t>(other - 1)]->hide();
    }
}

void WindowChrome::closeMenusOnHover(Control* control)
{
    connect(control, &Control::MouseMove, this, [this](int, int, float, float) { menuhide(); });
}

void WindowChrome::RequestExit()
{
    Hide();
    exitStep();
    if (auto* main = registry_.window<WindowChrome>(Main::Name.toString()))
        main->armProgramEnd();
}

void WindowChrome::SmartNetXpButton1_ItemClick(int index)
{
    if (setup_.reset == ResetTiming::BeforeChoice)
        ResetStep();
    if (index >= 0 && index < menu::EntryCount && index != ownEntry_) {
        if (!menu::Entries[static_cast<std::size_t>(index)].program.isEmpty())
            startCompanion(index);
        else
            openTopicWindow(index);
    }
    if (setup_.reset == ResetTiming::AfterChoice)
        ResetStep();
}

void WindowChrome::openTopicWindow(int k)
{
    const menu::Entry& entry = menu::Entries[static_cast<std::size_t>(k)];
    panels[static_cast<std::size_t>(entry.panel - 1)]->hide();
    auto* target = qobject_cast<WindowChrome*>(registry_.window(entry.window.toString()));
    if (!target)
        return;
    target->beforeOpenedFromMenu();
    // The target shows before this window goes, so one of them is always on screen.
    target->Show();
    Hide();
    target->afterOpenedFromMenu();
    target->SmartNetXpButton1[static_cast<std::size_t>(k)]->setItemEnabled(false);
}

void WindowChrome::startCompanion(int k)
{
    const menu::Entry& entry = menu::Entries[static_cast<std::size_t>(k)];
    panels[static_cast<std::size_t>(entry.panel - 1)]->hide();
    StartProgram({registry_.folder().path(entry.program.toString()), {}});
}
