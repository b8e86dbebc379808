#pragma once

#include "shell/messagewindow.h"

class Image;

// A picture with an OK button below it.
class Msgpic : public MessageWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"msgpic";

    explicit Msgpic(WindowRegistry& registry);

    void restoreDesignLayout() override;

    Image* Image1;
};
