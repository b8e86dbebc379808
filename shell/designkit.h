#pragma once

#include <cstdint>
#include <optional>

#include <QFont>
#include <QString>

class Control;
class Frame;
class Image;
class Label;
class OptionButton;
class PictureBox;
class QWidget;
class TextBox;
class ROButton;
class xpradiobutton;

// Making a window's controls from its design. A window lists its controls as
// rows in design order, a family of controls (the sign labels, the flowers,
// the grid cells) as one table, and builds each row with one call here:
//
//     Llast = designkit::label(groupBox, {.name = "Llast", .place = {6000, 3300, 600, 255},
//                                      .caption = "上一题", .transparent = true});
//
// What a row leaves out keeps the control's own default.
namespace designkit {

// Where a control lies in its container, in twips.
struct Place {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A control known only by its name and place (a viewer's parts, a panel).
struct Named {
    QString name{};
    Place place{};
};

void place(Control* control, const Place& place);

struct LabelRow {
    QString name{};
    Place place{};
    QString caption{};
    std::optional<std::uint32_t> fore{};
    std::optional<std::uint32_t> back{};
    bool transparent = false;
    std::optional<QFont> font{};
    bool visible = true;
};
Label* label(QWidget* parent, const LabelRow& row);

struct ImageRow {
    QString name{};
    Place place{};
    QString picture{}; // a resource; empty for an image that starts without one
    bool visible = true;
};
Image* image(QWidget* parent, const ImageRow& row);

// An option button in 宋体 9 pt, as every option of the program is.
struct OptionRow {
    QString name{};
    Place place{};
    QString caption{};
    std::uint32_t back{};
    std::optional<std::uint32_t> fore{};
};
xpradiobutton* option(QWidget* parent, const OptionRow& row);

// A push button in 宋体 9 pt; its caption colour is the button text colour
// unless told.
struct PushButtonRow {
    QString name{};
    Place place{};
    QString caption{};
    bool visible = true;
    std::optional<std::uint32_t> fore{};
};
ROButton* pushButton(QWidget* parent, const PushButtonRow& row);

// A frame: a caption and the etched border, or neither.
struct FrameRow {
    QString name{};
    Place place{};
    QString caption{};
    bool border = true;
    std::optional<std::uint32_t> fore{};
    std::optional<std::uint32_t> back{};
    bool visible = true;
};
Frame* frame(QWidget* parent, const FrameRow& row);

// A multi-line text box in 宋体 9 pt, with the sunken border unless told.
struct TextBoxRow {
    QString name{};
    Place place{};
    QString text{};
    bool border = true;
    std::optional<std::uint32_t> fore{};
    std::optional<std::uint32_t> back{};
};
TextBox* textBox(QWidget* parent, const TextBoxRow& row);

// The platform's option button in 宋体 9 pt.
struct OptionButtonRow {
    QString name{};
    Place place{};
    QString caption{};
    std::optional<std::uint32_t> fore{};
    std::optional<std::uint32_t> back{};
};
OptionButton* optionButton(QWidget* parent, const OptionButtonRow& row);

} // namespace designkit
