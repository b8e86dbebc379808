#pragma once

#include "shell/topicwindow.h"

class Image;

// The four-blood-type window. Every other window's menu opens it with its two
// pictures and with type A stored as the one last chosen.
class Bla : public TopicWindow {
    Q_OBJECT

public:
    explicit Bla(WindowRegistry& registry);

    Image* Image3;
    Image* im;

protected:
    void beforeOpenedFromMenu() override;
    void afterOpenedFromMenu() override;
};
