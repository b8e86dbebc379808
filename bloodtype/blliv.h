#pragma once

#include <array>

#include "shell/topicwindow.h"

class Image;
class ROButton;

// The blood-type-and-life window: the reader names his own blood type, which
// is stored in config/selbl.dat, and then browses pictures on beauty, sleep,
// tea and more, chosen by the type the file holds at each click. The window
// keeps no copy of the type and always opens on the four type buttons.
class Blliv : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"blliv");

    explicit Blliv(WindowRegistry& registry);

    std::array<ROButton*, 4> typeButtons{}; // Ra, Rb, Rab, Ro
    // R1 to R8 by their numbers; R7 is the column's own back button.
    std::array<ROButton*, 8> topicButtons{};
    Image* Image2;
    Image* im;

    // Back to the four type buttons, the flower and the plain captions.
    void resetbl();

protected:
    void Form_Load() override;
    void ResetStep() override;

private:
    void chooseType(int type);
    void topic_Click(int topic);
    // The topic clicked last in its own colour, the others plain; none for 0.
    void markTopic(int chosen);
};
