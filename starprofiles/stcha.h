#pragma once

#include <array>
#include <cstdint>

#include <QLatin1StringView>
#include <QStringView>

#include "platform/colors.h"
#include "shell/topicwindow.h"
#include "starprofiles/profiletexts.h"

class Image;
class Label;

// The star-sign profile window: the user picks his own sign among twelve,
// then each star flower under a topic shows that sign's text on the topic and
// marks the topic read. The page keeps no state of its own: the chosen sign is
// the one sign label in the highlight colour, a read topic is a label in the
// button-face colour.
class Stcha : public TopicWindow {
    Q_OBJECT

public:
    static constexpr std::uint32_t ChosenSign = colors::Periwinkle;
    static constexpr std::uint32_t OtherSign = colors::Grey;
    static constexpr std::uint32_t Unread = colors::LightGrey;
    // msgbig's content height: every long text is laid out for it.
    static constexpr float LongTextHeight = 4500;

    struct Sign {
        QStringView name;
        QStringView caption;
        float left;
        float top;
        QLatin1StringView symbol; // picture file of the program folder
        QStringView symbolCaption;
        bool closesPanels; // moving over the label closes the menu panels
    };
    // The twelve sign labels in the program's sign order, as a grid of four
    // columns of three.
    static const std::array<Sign, 12>& signTable();

    static constexpr const Design& WindowDesign = designOf(u"stcha");

    explicit Stcha(WindowRegistry& registry);

    // The page back to no sign chosen.
    void back();
    // Every topic unread.
    void setcolor();

    Image* xz;
    Label* tip;
    Label* exp;
    Image* smp;
    // by, jn, sz, jx, szz, cn, tc, tx, ss, mj, sp, sy
    std::array<Label*, 12> signLabels{};
    std::array<Label*, starprofiles::TopicCount> lnum{};
    // Topic k's star flower: element k of the array its row names, imop(k),
    // imop1(k), imop2(k) or imop3(k).
    std::array<Image*, starprofiles::TopicCount> starFlowers{};
    // imop1(0): never shown; it holds the flower cursor and the pink flower.
    Image* imop1Holder;

protected:
    void Form_Load() override;
    void ResetStep() override { back(); }

private:
    void signClick(std::size_t s);
    void flowerClick(QStringView array, int Index);
    void showCell(int topic, const QString& sign);
    void see();
    void give();
    void mouico();
    void st12();
};
