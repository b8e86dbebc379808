/*
 * Builds a companion program's about box from its design, and lets AboutBox create that box on
 * demand and follow it through a QPointer.
 */
#include "companions/bar/about.h"

#include <QIcon>
#include <QPixmap>

#include "platform/colors.h"
#include "platform/image.h"
#include "platform/label.h"

About::About(const AboutDesign& design)
    : Form(QStringLiteral("about"), 5310, 2835, BorderStyle::FixedToolWindow), lines_(design.lines)
{
    setCaption(design.caption);
    setWindowIcon(QIcon(CompiledInPicture(design.icon)));
    setBackColor(colors::ActiveBorder);
    // Closing deletes the box, which nulls AboutBox's QPointer, so the next Show builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    // The icon lies under the text, which shows it through.
    programIcon = new Image(this, design.iconName);
    programIcon->Move(design.iconLeft, 2040, 720, 720);
    programIcon->setPicture(CompiledInPicture(design.icon));
    Labout = new Label(this, QStringLiteral("Labout"));
    Labout->setBackStyle(Label::BackStyle::Transparent);
    Labout->Move(0, 0, 5295, 2835);
}

void About::Form_Load()
{
    Labout->setCaption(lines_.join(QStringLiteral("\r\n")));
}

AboutBox::AboutBox(AboutDesign design) : design_(std::move(design)) {}

AboutBox::~AboutBox()
{
    // A box the user already closed has deleted itself; the pointer is then null and nothing is
    // deleted.
    delete about_;
}

void AboutBox::Show()
{
    if (!about_) {
        about_ = new About(design_);
        // Its owner would centre it; it has none, so the screen does.
        about_->centerOnScreen();
    }
    about_->Show();
}
