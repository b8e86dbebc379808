/*
 * Builds the controls both personality questionnaires share and runs their stepping over a
 * questionnaires::Questionnaire, which keeps the stored answers. A subclass builds its number
 * label and options and passes them in with attachQuestion before Form_Load, which writes through
 * number_. Clicks on an option, previous, next or Finish go to the Questionnaire, whose Step or
 * Answer says which question to show, which option to mark and whether Finish becomes clickable.
 * question_ holds the question on screen and is passed on each call. Scoring reads every answer
 * back, hands them to the subclass's resultText, then starts again.
 */
#include "personality/questionnairewindow.h"

#include <utility>

#include <QPixmap>
#include <QTimer>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "platform/colors.h"
#include "platform/frame.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/label.h"
#include "personality/pictures.h"
#include "questionnaires/pictures.h"
#include "shell/messagecalls.h"
#include "shell/windowregistry.h"

namespace {

using questionnaires::PressedCaption;
using questionnaires::ReleasedCaption;

// face and caption only wrap designkit with fixed fields; caption places its label relative to the
// face's own top-left, so moving a face moves its caption.
Image* face(QWidget* parent, const QString& name, const designkit::Place& place,
            const QString& picture)
{
    return designkit::image(parent, {.name = name, .place = place, .picture = picture});
}

// A face's caption sits 120 twips in and 60 down.
Label* caption(QWidget* parent, const QString& name, const QString& text, std::uint32_t colour,
               const designkit::Place& face)
{
    return designkit::label(parent, {.name = name,
                                     .place = {face.left + 120, face.top + 60, 600, 255},
                                     .caption = text,
                                     .fore = colour,
                                     .transparent = true});
}

// The released and pressed pictures; all three faces start released.
const QString NormalFace = pictures::QuestionnaireFace;
const QString PressedFace = pictures::QuestionnaireFacePressed;

} // namespace

// Every control here is parented to groupBox, so the TopicWindow base must already have built it;
// the number label and options are left to the subclass.
QuestionnaireWindow::QuestionnaireWindow(WindowRegistry& registry, const Design& design,
                                         const questionnaires::QuestionnaireSetup& setup,
                                         const Layout& layout)
    : TopicWindow(registry, design), questionnaire_(registry.folder(), setup)
{
    ifl = face(groupBox, QStringLiteral("ifl"), layout.ifl, pictures::QuestionnaireSide);

    Frame8 = new Frame(groupBox, QStringLiteral("Frame8"));
    Frame8->setCaption(layout.frame8Caption);
    Frame8->setBackColor(layout.frame8Back);
    designkit::place(Frame8, layout.frame8);

    Imlast = face(groupBox, QStringLiteral("Imlast"), layout.faces[0], NormalFace);
    Imnext = face(groupBox, QStringLiteral("Imnext"), layout.faces[1], NormalFace);
    Image2 = face(groupBox, QStringLiteral("Image2"), layout.faces[2], NormalFace);
    Llast = caption(groupBox, QStringLiteral("Llast"), QStringLiteral("上一题"), colors::Black,
                    layout.faces[0]);
    Lnext = caption(groupBox, QStringLiteral("Lnext"), QStringLiteral("下一题"), ReleasedCaption,
                    layout.faces[1]);
    // Label1 and label2 share a place and showFinish shows one at a time; only label2 has a click
    // handler, so Finish starts inert.
    Label1 = caption(groupBox, QStringLiteral("Label1"), QStringLiteral(" 完成"), colors::Grey,
                     layout.faces[2]);
    label2 = caption(groupBox, QStringLiteral("label2"), QStringLiteral(" 完成"), PressedCaption,
                     layout.faces[2]);
    label2->hide();

    // The two looks the faces take while pressed and released, kept out of sight.
    Imnumdown = designkit::image(groupBox, {.name = QStringLiteral("Imnumdown"),
                                            .place = {600, 3960, 735, 285},
                                            .picture = PressedFace,
                                            .visible = false});
    Imnum1 = designkit::image(groupBox, {.name = QStringLiteral("Imnum1"),
                                         .place = {1680, 3960, 735, 285},
                                         .picture = NormalFace,
                                         .visible = false});

    Label3 = designkit::label(groupBox, {.name = QStringLiteral("Label3"),
                                         .place = layout.label3,
                                         .caption = layout.label3Caption,
                                         .fore = layout.label3Fore,
                                         .transparent = true});

    // PressLook gets the hidden released and pressed images; each bindStep ties a face and its
    // caption to the step it runs.
    pressLook_ = questionnaires::PressLook(Imnum1, Imnumdown);
    pressLook_.bindStep(this, Imlast, Llast, [this] { stepBack(); });
    pressLook_.bindStep(this, Imnext, Lnext, [this] { stepOn(); });
    connect(label2, &Control::Click, this, &QuestionnaireWindow::label2_Click);

    for (Control* hover : {static_cast<Control*>(Frame8), static_cast<Control*>(ifl),
                           static_cast<Control*>(Llast), static_cast<Control*>(Lnext)})
        closeMenusOnHover(hover);
}

Label* QuestionnaireWindow::questionLabel(QWidget* parent, const QString& name,
                                          const QString& caption, const Place& place,
                                          const QFont& font)
{
    return designkit::label(
        parent,
        {.name = name, .place = place, .caption = caption, .back = colors::White, .font = font});
}

xpradiobutton* QuestionnaireWindow::option(QWidget* parent, const QString& name,
                                           const QString& caption, const Place& place)
{
    return designkit::option(
        parent, {.name = name, .place = place, .caption = caption, .back = colors::White});
}

// Each option's click calls option_Click with its index, top first, the same index that
// Questionnaire::answer and Step::chosen use.
void QuestionnaireWindow::attachQuestion(Label* number, std::vector<xpradiobutton*> options)
{
    number_ = number;
    options_ = std::move(options);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        connect(options_[static_cast<std::size_t>(i)], &Control::Click, this,
                [this, i] { option_Click(i); });
}

// The first question is shown before the answers load; attachQuestion must already have set
// number_, which showQuestion uses.
void QuestionnaireWindow::Form_Load()
{
    ApplySkin();
    showQuestion(1);
    questionnaire_.load();
}

void QuestionnaireWindow::ResetStep()
{
    startAgain();
    showFinish(false);
}

// Clears every stored answer, then shows question 1 with no option marked.
void QuestionnaireWindow::startAgain()
{
    questionnaire_.reset();
    go({1, std::nullopt});
}

void QuestionnaireWindow::stepBack()
{
    showFinish(false);
    go(questionnaire_.previous(question_));
}

// An answer counts as chosen if any option is marked; next gets that and the current question and
// returns where to go.
void QuestionnaireWindow::stepOn()
{
    bool chosen = false;
    for (const xpradiobutton* option : options_)
        chosen = chosen || option->Value();
    const questionnaires::Questionnaire::Step step = questionnaire_.next(chosen, question_);
    // Moving on leaves the answer of the last question behind, so Finish waits
    // for it to be chosen again.
    if (chosen)
        showFinish(false);
    go(step);
}

bool QuestionnaireWindow::score()
{
    const std::optional<std::vector<int>> answers = questionnaire_.readAnswers();
    if (!answers) {
        // Answer files removed or damaged from outside: a result from what is
        // left would be made up, so the user is told and starts again.
        messages::showNotice(registry(), questionnaires::Questionnaire::DataLost);
        startAgain();
        return false;
    }
    // The result goes into msgmid before the reset, built from answers already read out, so
    // starting again cannot change it.
    messages::fillMsgmid(registry(), resultText(*answers));
    startAgain();
    return true;
}

void QuestionnaireWindow::option_Click(int option)
{
    // Raised before the option marks itself, so only the file changes here.
    const questionnaires::Questionnaire::Answer answer = questionnaire_.answer(option, question_);
    // KeptLast makes Finish clickable; any other answer leaves it inert.
    showFinish(answer == questionnaires::Questionnaire::Answer::KeptLast);
    if (answer != questionnaires::Questionnaire::Answer::NotKept)
        return;
    // An answer that was not stored must not look chosen, or next would pass
    // the question on it; the option marks itself once this handler returns.
    QTimer::singleShot(0, this, [this] {
        for (xpradiobutton* each : options_)
            each->setValue(false);
        messages::showNotice(registry(), questionnaires::Questionnaire::AnswerNotKept);
    });
}

void QuestionnaireWindow::label2_Click()
{
    // Finish goes inert whatever the outcome; on lost answers score has already shown its notice
    // and restarted, so nothing more is shown.
    showFinish(false);
    if (!score())
        return;
    // Shown over a questionnaire already back at its first question.
    messages::showMsgmid(registry());
}

void QuestionnaireWindow::showQuestion(int question)
{
    // question_ changes before showTexts, so the subclass and any later step see the new question.
    question_ = question;
    number_->setCaption(QString::number(question));
    showTexts(question);
}

void QuestionnaireWindow::go(const questionnaires::Questionnaire::Step& step)
{
    showQuestion(step.question);
    // A question without a valid stored answer shows none chosen, so next
    // cannot pass it on an option left over from another question.
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        options_[static_cast<std::size_t>(i)]->setValue(step.chosen == i);
    if (step.notice)
        messages::showNotice(registry(), *step.notice);
}

void QuestionnaireWindow::showFinish(bool clickable)
{
    // Exactly one of the two Finish labels is visible at any time.
    Label1->setVisible(!clickable);
    label2->setVisible(clickable);
}
