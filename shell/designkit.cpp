/*
 * Builds each kind of control from its design row. The control is made under its parent with the
 * row's name and given the fields the row sets. It is then placed, and hidden last when the row
 * says so. Optional fields left empty are not applied, so the control keeps its own defaults.
 * Option and push buttons take their design through a PropertyBag read with the button's
 * DesignHost, the way a saved design is loaded; the other kinds are set through their setters.
 */
#include "shell/designkit.h"

#include <QPixmap>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/robutton.h"
#include "controls/xpradiobutton.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/image.h"
#include "platform/label.h"

namespace designkit {

void place(Control* control, const Place& place)
{
    // All four values are in twips. For example, {6000, 3300, 600, 255} puts a control 6000 twips
    // from the left of its container.
    control->Move(place.left, place.top, place.width, place.height);
}

Label* label(QWidget* parent, const LabelRow& row)
{
    auto* label = new Label(parent, row.name);
    if (row.font)
        label->setDesignFont(*row.font);
    label->setCaption(row.caption);
    if (row.transparent)
        label->setBackStyle(Label::BackStyle::Transparent);
    if (row.back)
        label->setBackColor(*row.back);
    if (row.fore)
        label->setForeColor(*row.fore);
    place(label, row.place);
    if (!row.visible)
        label->hide();
    return label;
}

Image* image(QWidget* parent, const ImageRow& row)
{
    auto* image = new Image(parent, row.name);
    place(image, row.place);
    // The resource is read into the image's frames; an empty name leaves the image without a
    // picture.
    if (!row.picture.isEmpty())
        image->setFrames(ReadPictureResource(row.picture));
    if (!row.visible)
        image->hide();
    return image;
}

xpradiobutton* option(QWidget* parent, const OptionRow& row)
{
    auto* button = new xpradiobutton(parent, row.name);
    button->ReadProperties(PropertyBag{{QStringLiteral("Caption"), row.caption},
                                       {QStringLiteral("Font"), fonts::designFont(fonts::Song, 9)},
                                       {QStringLiteral("BackColor"), row.back}},
                           DesignHost::of(*button));
    // Set after ReadProperties, so the row's colour wins over whatever the design left.
    if (row.fore)
        button->setForeColor(*row.fore);
    place(button, row.place);
    return button;
}

ROButton* pushButton(QWidget* parent, const PushButtonRow& row)
{
    auto* button = new ROButton(parent, row.name);
    PropertyBag design{{QStringLiteral("caption"), row.caption},
                       {QStringLiteral("Font"), fonts::designFont(fonts::Song, 9)},
                       {QStringLiteral("Enabled"), true}};
    // ForeColor goes into the bag only when the row gives one, with the button text colour passed
    // as its default.
    if (row.fore)
        design.WriteProperty(QStringLiteral("ForeColor"), QVariant::fromValue(*row.fore),
                             QVariant::fromValue(colors::ButtonText));
    button->ReadProperties(design, DesignHost::of(*button));
    place(button, row.place);
    if (!row.visible)
        button->hide();
    return button;
}

Frame* frame(QWidget* parent, const FrameRow& row)
{
    auto* frame = new Frame(parent, row.name);
    frame->setCaption(row.caption);
    frame->setBorder(row.border);
    if (row.fore)
        frame->setForeColor(*row.fore);
    if (row.back)
        frame->setBackColor(*row.back);
    place(frame, row.place);
    if (!row.visible)
        frame->hide();
    return frame;
}

TextBox* textBox(QWidget* parent, const TextBoxRow& row)
{
    auto* box = new TextBox(parent, row.name);
    // Every text box here is multi-line and 宋体 9 pt, whatever the row says; only the border,
    // colours and text come from the row.
    box->setMultiLine(true);
    box->setBorder(row.border);
    box->setDesignFont(fonts::designFont(fonts::Song, 9));
    if (row.fore)
        box->setForeColor(*row.fore);
    if (row.back)
        box->setBackColor(*row.back);
    box->setText(row.text);
    place(box, row.place);
    return box;
}

OptionButton* optionButton(QWidget* parent, const OptionButtonRow& row)
{
    auto* button = new OptionButton(parent, row.name);
    button->setCaption(row.caption);
    button->setFont(fonts::designFont(fonts::Song, 9));
    if (row.fore)
        button->setForeColor(*row.fore);
    if (row.back)
        button->setBackColor(*row.back);
    place(button, row.place);
    return button;
}

} // namespace designkit
