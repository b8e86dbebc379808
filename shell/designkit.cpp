#include "shell/designkit.h"

#include <QPixmap>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/robutton.h"
#include "controls/xpradiobutton.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"

namespace designkit {

void place(Control* control, const Place& place)
{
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
    if (!row.picture.isEmpty())
        image->setPicture(QPixmap(row.picture));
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
    place(button, row.place);
    return button;
}

ROButton* pushButton(QWidget* parent, const PushButtonRow& row)
{
    auto* button = new ROButton(parent, row.name);
    button->ReadProperties(PropertyBag{{QStringLiteral("caption"), row.caption},
                                       {QStringLiteral("Font"), fonts::designFont(fonts::Song, 9)},
                                       {QStringLiteral("Enabled"), true}},
                           DesignHost::of(*button));
    place(button, row.place);
    if (!row.visible)
        button->hide();
    return button;
}

} // namespace designkit
