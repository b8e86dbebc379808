#pragma once

#include "shell/messagewindow.h"

class Label;

// A result or an answer of medium length, whose font the reader may shrink.
class Msgmid : public MessageWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"msgmid";

    explicit Msgmid(WindowRegistry& registry);

    void restoreDesignLayout() override;

    Label* msga;
    Label* Label1;
};
