#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/form.h"

class Image;
class Label;

// What tells one program's about box from the other's.
struct AboutDesign {
    QString caption;
    QString iconName; // the icon image's control name
    float iconLeft;
    QStringList lines;
    QString icon; // the program icon's picture
};

// The about box of a companion program: a small tool window with a fixed
// text and the program's icon under it at the lower right.
class About : public Form {
    Q_OBJECT

public:
    explicit About(const AboutDesign& design);

    Label* Labout;
    // Iico in QuindleF, Image1 in quindle.
    Image* programIcon;

protected:
    void Form_Load() override;

private:
    QStringList lines_;
};

// Shows a program's about box, modeless and without owner: created on first
// use, only brought to the front while open, built afresh after the user
// closed it.
class AboutBox {
public:
    explicit AboutBox(AboutDesign design);
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    void Show();
    // The open box, or null.
    About* window() const { return about_; }

private:
    AboutDesign design_;
    QPointer<About> about_;
};
