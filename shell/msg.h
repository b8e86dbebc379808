#pragma once

#include "shell/messagewindow.h"

class Label;

// A short notice in a thin frame, without a title.
class Msg : public MessageWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"msg";

    explicit Msg(WindowRegistry& registry);

    void restoreDesignLayout() override;

    Label* Label1;
};
