#pragma once

#include "shell/messagewindow.h"

class Label;

// A shorter answer, whose font the reader may shrink; the blood-type answers
// leave it open while the user reads on.
class Msgmid2 : public MessageWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"msgmid2";

    explicit Msgmid2(WindowRegistry& registry);

    void restoreDesignLayout() override;

    Label* msga;
    Label* Label1;
};
