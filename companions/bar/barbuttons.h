#pragma once

#include <cstddef>
#include <initializer_list>

#include <QLatin1StringView>
#include <QStringView>

#include "companions/bar/imagebutton.h"

// Which look a bar button takes when it is let go: its up look, or its grey
// one where the click that follows disables the button.
enum class ReleasedLook { Up, Greyed };

// An image button of a bar: the member that keeps it, its name, its place
// from the left and its tooltip.
template <class Bar> struct ButtonRow {
    ImageButton* Bar::*member;
    QStringView name;
    float left;
    QStringView toolTip;
};

// A picture holder of a bar: the member that keeps it, its name, its picture.
template <class Bar> struct HolderRow {
    Image* Bar::*member = nullptr;
    QStringView name;
    QLatin1StringView picture;
};

// An image button of a bar and the holders of its looks: up, down and, where
// it has one, greyed.
template <class Bar> struct BarButtonRow {
    ButtonRow<Bar> button;
    HolderRow<Bar> up;
    HolderRow<Bar> down;
    HolderRow<Bar> greyed{};
    ReleasedLook released = ReleasedLook::Up;
};

// The button shows `down` while a mouse button holds it and `released` once
// it is let go, wherever that is.
void bindPressLook(ImageButton& button, const Image& down, const Image& released);

// Makes a bar's buttons at the top given, then the holders of their looks in
// the same order, each button's up, down and greyed, slot by slot; and binds
// each button's press look.
template <class Bar, std::size_t N>
void addBarButtons(Bar& bar, float top, const BarButtonRow<Bar> (&rows)[N])
{
    for (const BarButtonRow<Bar>& row : rows) {
        const ButtonRow<Bar>& button = row.button;
        bar.*button.member = addImageButton(&bar, button.name.toString(), button.left, top,
                                            button.toolTip.toString());
    }
    int slot = 0;
    for (const BarButtonRow<Bar>& row : rows) {
        for (const HolderRow<Bar>* holder : {&row.up, &row.down, &row.greyed}) {
            if (holder->member)
                bar.*holder->member =
                    addPictureHolder(&bar, holder->name.toString(), holder->picture, slot++);
        }
    }
    for (const BarButtonRow<Bar>& row : rows) {
        const HolderRow<Bar>& released = row.released == ReleasedLook::Greyed ? row.greyed : row.up;
        bindPressLook(*(bar.*row.button.member), *(bar.*row.down.member), *(bar.*released.member));
    }
}
