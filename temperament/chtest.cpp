/*
 * Runs the temperament questionnaire window. The constructor lays out the scrolling statement
 * list, five rating rows of mark and caption, the counter face, the previous and next faces, and
 * two buttons kept for the end of a run. A click on a row marks it and stores its rating at once
 * through questionnaire_. Next and previous ask questionnaire_ for the new statement and then
 * redraw the counter and the marks. statement_ and marked_ are the window's own answering state;
 * showNumber and mark keep them in step with what is shown. When the last rating is kept, finish
 * swaps the step faces for the result buttons, and resta scores the stored ratings into msgmid.
 */
#include "temperament/chtest.h"

#include <QPixmap>

#include "controls/robutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/vscroll.h"
#include "questionnaires/pictures.h"
#include "shell/answerfiles.h"
#include "shell/designkit.h"
#include "shell/messagecalls.h"
#include "shell/scrollpanel.h"
#include "shell/windowregistry.h"
#include "temperament/chtest_texts.h"
#include "temperament/pictures.h"
#include "temperament/questionnairesetup.h"
#include "temperament/temperamentscoring.h"

namespace {

using questionnaires::ReleasedCaption;

constexpr std::uint32_t CounterGreen = 0x008000;

// The five rows top to bottom: the mark, its caption label's name and text,
// and its caption's width.
struct Row {
    const char* mark;
    const char* caption;
    const char* text;
    float width;
};
// A row's index here is the value mark, release and questionnaire_.answer receive. The setup's 2 -
// option turns row 0 (很符合) into 2 and row 4 (完全不符合) into -2.
const Row Rows[] = {
    {"Im1", "L2", "很符合", 1215},           {"Im2", "L1", "比较符合", 1215},
    {"Im3", "L0", "符合和不符合之间", 1575}, {"Im4", "L1de", "比较不符合", 1215},
    {"Im5", "label2", "完全不符合", 1215},
};

// For 7 it gives 第7题, the counter caption.
QString numberCaption(int statement)
{
    return QStringLiteral("第%1题").arg(statement);
}

} // namespace

// questionnaire_ is built from the registry's folder and the chtest setup, so its counter file
// lives in that folder.
Chtest::Chtest(WindowRegistry& registry)
    : TopicWindow(registry, WindowDesign),
      questionnaire_(registry.folder(), temperament::chtestQuestionnaire())
{
    using designkit::Place;
    const QFont song9 = fonts::designFont(fonts::Song, 9);
    QWidget* box = groupBox;

    // imfl lies beneath every other control of the box, so it comes first.
    imfl = designkit::image(box, {"imfl", {6240, 240, 1320, 3945}, pictures::TemperamentSide});

    pi = new PictureBox(box, QStringLiteral("pi"));
    pi->setBorder(false);
    pi->setBackColor(colors::White);
    designkit::place(pi, {120, 240, 5560, 3900});
    // La is far taller than its viewport pi (21780 against 3900), so only a slice shows;
    // VScroll1_ScrollChange moves its top.
    La = designkit::label(pi, {.name = QStringLiteral("La"),
                               .place = {0, 0, 6840, 21780},
                               .caption = chtest_texts::statementList(),
                               .fore = colors::WindowText,
                               .back = colors::White,
                               .font = song9});
    VScroll1 = new VScroll(pi, QStringLiteral("VScroll1"));
    designkit::place(VScroll1, {5280, 0, 255, 3855});

    Imnum = designkit::image(box, {"Imnum", {6240, 360, 735, 285}, pictures::QuestionnaireFace});
    lnum = designkit::label(box, {.name = QStringLiteral("lnum"),
                                  .place = {6345, 405, 555, 255},
                                  .caption = numberCaption(1),
                                  .fore = CounterGreen,
                                  .transparent = true,
                                  .font = song9});
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The rows stack 360 apart from 1080, so the fifth row's top is 1080 + 4 × 360 = 2520.
        const float top = 1080 + 360 * static_cast<float>(i);
        marks[i] =
            designkit::image(box, {Rows[i].mark, {5880, top, 180, 180}, pictures::RatingMark});
        captions[i] = designkit::label(box, {.name = QString::fromLatin1(Rows[i].caption),
                                             .place = {6120, top, Rows[i].width, 255},
                                             .caption = QString::fromUtf8(Rows[i].text),
                                             .transparent = true,
                                             .font = song9});
    }
    // The step faces share their area with cong and resta; showAnswering shows one set and hides
    // the other.
    Imlast = designkit::image(box, {"Imlast", {5880, 3240, 735, 285}, pictures::QuestionnaireFace});
    Llast = designkit::label(box, {.name = QStringLiteral("Llast"),
                                   .place = {6000, 3300, 600, 255},
                                   .caption = QStringLiteral("上一题"),
                                   .fore = colors::Black,
                                   .transparent = true,
                                   .font = song9});
    Imnext = designkit::image(box, {"Imnext", {6720, 3240, 735, 285}, pictures::QuestionnaireFace});
    Lnext = designkit::label(box, {.name = QStringLiteral("Lnext"),
                                   .place = {6840, 3300, 600, 255},
                                   .caption = QStringLiteral("下一题"),
                                   .fore = ReleasedCaption,
                                   .transparent = true,
                                   .font = song9});
    // Created out of sight; finish brings them up through showAnswering(false).
    cong = designkit::pushButton(box, {"cong", {5880, 3000, 1575, 255}, "恭喜！完成测试！", false});
    resta = designkit::pushButton(box, {"resta", {5880, 3360, 1575, 255}, "查看测试结果", false});

    // The looks the marks and faces take over, kept out of sight.
    Imcheck =
        designkit::image(box, {"Imcheck", {7200, 3840, 180, 180}, pictures::RatingMark, false});
    Imchecked = designkit::image(
        box, {"Imchecked", {7440, 3840, 180, 180}, pictures::RatingMarkChosen, false});
    Imnum1 = designkit::image(
        box, {"Imnum1", {6240, 3720, 735, 285}, pictures::QuestionnaireFace, false});
    Imnumdown = designkit::image(
        box, {"Imnumdown", {5880, 3720, 735, 285}, pictures::QuestionnaireFacePressed, false});

    // Im1_Click ... Im5_Click, L2_Click ... label2_Click: choose the row, then
    // test. A press shows the mark and its release takes it away again, so a
    // press released elsewhere leaves the row unmarked.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const int row = static_cast<int>(i);
        Image* image = marks[i];
        connect(image, &Control::MouseDown, this,
                [this, image](int, int, float, float) { image->setPicture(Imchecked->Picture()); });
        connect(image, &Control::MouseUp, this,
                [this, row](int, int, float, float) { release(row); });
        connect(image, &Control::Click, this, [this, row] { row_Click(row); });
        connect(captions[i], &Control::Click, this, [this, row] { row_Click(row); });
    }

    // Imlast/Llast, Imnext/Lnext: test1 and test2; Imnum and lnum only press.
    pressLook_ = questionnaires::PressLook(Imnum1, Imnumdown);
    pressLook_.bindStep(this, Imlast, Llast, [this] { test1(); });
    pressLook_.bindStep(this, Imnext, Lnext, [this] { test2(); });
    pressLook_.bind(this, Imnum, lnum, false);

    connect(cong, &Control::Click, this, &Chtest::cong_Click);
    connect(resta, &Control::Click, this, &Chtest::resta_Click);
    connect(VScroll1, &VScroll::ScrollChange, this, &Chtest::VScroll1_ScrollChange);

    // La_MouseMove, lnum_MouseMove, L1_MouseMove, L2_MouseMove, imfl_MouseMove.
    for (Control* hover : {static_cast<Control*>(La), static_cast<Control*>(lnum),
                           static_cast<Control*>(captions[1]), static_cast<Control*>(captions[0]),
                           static_cast<Control*>(imfl)})
        closeMenusOnHover(hover);
}

void Chtest::Form_Load()
{
    // After the skin, mark(std::nullopt) paints all five marks with Imcheck's picture and clears
    // marked_, and only then does the questionnaire load its stored state.
    ApplySkin();
    mark(std::nullopt);
    questionnaire_.load();
}

void Chtest::ResetStep()
{
    // del clears the stored answers, and then the view returns to statement 1 with the list at the
    // top and no row marked.
    del();
    showNumber(1);
    VScroll1->setScrollValue(1);
    mark(std::nullopt);
    // The answers a finished run kept are gone now, so its result must not be
    // offered any more.
    showAnswering(true);
}

void Chtest::row_Click(int row)
{
    mark(row);
    test();
}

void Chtest::test()
{
    // No mark rates 0, as the middle row does.
    switch (questionnaire_.answer(marked_.value_or(2), statement_)) {
    // Kept changes nothing on screen, so the mark stays and next can pass the statement on.
    case questionnaires::Questionnaire::Answer::Kept:
        break;
    case questionnaires::Questionnaire::Answer::KeptLast:
        // The last statement's rating is stored, so the run ends here without waiting for next.
        finish();
        break;
    case questionnaires::Questionnaire::Answer::NotKept:
        // Unmarked, so next cannot pass the statement on a rating not stored.
        mark(std::nullopt);
        messages::showNotice(registry(), questionnaires::Questionnaire::AnswerNotKept);
        break;
    }
}

void Chtest::test2()
{
    // Whether a row is marked goes along with the statement, so questionnaire_ can refuse to move
    // on from an unrated one.
    const questionnaires::Questionnaire::Step step =
        questionnaire_.next(marked_.has_value(), statement_);
    // A step that carries a notice shows it, leaves the marks as they are and only sets the
    // counter to step.question.
    if (step.notice) {
        messages::showNotice(registry(), *step.notice);
        showNumber(step.question);
        return;
    }
    // Otherwise the list scrolls to where scrollValueFor puts the new statement (statement 20
    // gives 40), and the marks clear for it.
    VScroll1->setScrollValue(static_cast<std::int16_t>(temperament::scrollValueFor(step.question)));
    mark(std::nullopt);
    showNumber(step.question);
}

void Chtest::test1()
{
    // Unlike test2, going back leaves the list's scroll position alone.
    const questionnaires::Questionnaire::Step step = questionnaire_.previous(statement_);
    if (step.notice) {
        // The marks stay as they are.
        messages::showNotice(registry(), *step.notice);
    } else {
        // The marks show the row the step reports as chosen for that statement, so an earlier
        // rating can be seen and changed.
        mark(step.chosen);
    }
    showNumber(step.question);
}

void Chtest::del()
{
    // exitStep calls this too, so leaving the window also clears the questionnaire.
    questionnaire_.reset();
}

void Chtest::finish()
{
    // The result buttons come up first, then questionnaire_.finish runs, then the counter and
    // marks return to statement 1 unmarked.
    showAnswering(false);
    questionnaire_.finish();
    showNumber(1);
    mark(std::nullopt);
}

void Chtest::cong_Click()
{
    cong->setCaption(QStringLiteral("你要做什么^o^"));
}

void Chtest::resta_Click()
{
    // This hides the result buttons again on both paths, before ResetStep and before the result
    // shows.
    showAnswering(true);
    // result: the ratings of a run cut short by a reset, or damaged from
    // outside, give no made-up result; the user is told and starts again.
    const std::optional<std::vector<int>> ratings = questionnaire_.readAnswers();
    if (!ratings || !temperament::scorable(*ratings)) {
        messages::showInMsg(registry(), questionnaires::Questionnaire::DataLost.text,
                            {480, 1360, std::nullopt});
        ResetStep();
        return;
    }
    messages::fillMsgmid(registry(), temperament::temperamentResult(*ratings));
    // The answer files are deleted once the text is in msgmid, so they are gone by the time it
    // appears.
    answers::DeleteAnswerFiles(registry().folder());
    messages::showMsgmid(registry());
}

void Chtest::VScroll1_ScrollChange()
{
    // scrolledTop maps the bar's value to La's top inside pi, using pi's and La's heights as the
    // range.
    La->setTop(scrolledTop(pi->Height(), La->Height(), VScroll1->ScrollValue()));
}

void Chtest::mark(std::optional<int> row)
{
    // All five marks are repainted: the given row with Imchecked's picture, the others with
    // Imcheck's. std::nullopt matches no row, so it clears all of them.
    marked_ = row;
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i]->setPicture((row == static_cast<int>(i) ? Imchecked : Imcheck)->Picture());
}

void Chtest::release(int row)
{
    // If another row is marked, marked_ stays on it while this row's picture still turns unmarked.
    // For example, with row 2 marked, a press released on row 4 leaves marked_ at 2.
    if (marked_ == row)
        marked_.reset();
    marks[static_cast<std::size_t>(row)]->setPicture(Imcheck->Picture());
}

void Chtest::showNumber(int statement)
{
    // statement_ and the counter caption change only together, here, so the counter always names
    // the statement that answer and next receive.
    statement_ = statement;
    lnum->setCaption(numberCaption(statement));
}

void Chtest::showAnswering(bool answering)
{
    // With true the step faces are visible and cong and resta hidden; with false it is the
    // reverse.
    cong->setVisible(!answering);
    resta->setVisible(!answering);
    for (Control* control : {static_cast<Control*>(Imlast), static_cast<Control*>(Llast),
                             static_cast<Control*>(Imnext), static_cast<Control*>(Lnext)})
        control->setVisible(answering);
}
