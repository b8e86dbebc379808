#pragma once

#include <array>

#include "colour/cowomen_texts.h"
#include "shell/topicwindow.h"

class Image;
class Label;

// The colour and make-up window: a table of three topics by seven colours
// over the flower picture. A click on a colour word opens that cell's text in
// the medium message window; the page itself keeps nothing.
class Cowomen : public TopicWindow {
    Q_OBJECT

public:
    static constexpr const Design& WindowDesign = designOf(u"cowomen");

    explicit Cowomen(WindowRegistry& registry);

    Image* mn;
    // Label1, Label2, Label3: 深层心理, 心理效应, 化装用法, read top to bottom.
    std::array<Label*, cowomen_texts::RowCount> headings{};
    // The colour words by row and column: Label4 ... Label10, Label18 ...
    // Label12, Label25 ... Label19.
    std::array<std::array<Label*, cowomen_texts::ColumnCount>, cowomen_texts::RowCount> cells{};
    Label* Label11;
    // Never shown: it holds the pointer that the colour words take.
    Label* hand;

protected:
    void Form_Load() override;

private:
    void handico();
    void cell_Click(int row, int column);
};
