// The three questionnaires stepped over whatever answer and counter files a
// damaged disk or an outside editor left: every step names a question of the
// questionnaire, and nothing is ever written outside temp/.
#include <cstdint>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzsupport.h"
#include "personality/questionnairesetups.h"
#include "questionnaires/questionnaire.h"
#include "shell/statefiles.h"
#include "temperament/questionnairesetup.h"

namespace {

using questionnaires::Questionnaire;
using questionnaires::QuestionnaireSetup;

QByteArray consumeBytes(FuzzedDataProvider& input, std::size_t most)
{
    const std::string bytes = input.ConsumeRandomLengthString(most);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void checkStep(const Questionnaire::Step& step, const QuestionnaireSetup& setup)
{
    FUZZ_CHECK(step.question >= 1 && step.question <= setup.questionCount);
    FUZZ_CHECK(!step.chosen || (*step.chosen >= 0 && *step.chosen < setup.optionCount));
}

// Every file under the program folder, with its content outside temp/.
QStringList filesOutsideTemp(const ProgramFolder& folder)
{
    QStringList files;
    QDirIterator it(folder.text(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QString temp = folder.path(statefiles::TempFolder) + QLatin1Char('/');
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(temp))
            files << path;
    }
    files.sort();
    return files;
}

// What the stepping writes in temp/: the counter and answer files of questions
// that exist.
bool isOwnFile(const QString& name, const QuestionnaireSetup& setup)
{
    if (QString(statefiles::TempFolder) + QLatin1Char('/') + name == setup.counterFile)
        return true;
    for (int question = 1; question <= setup.questionCount; ++question) {
        if (name == statefiles::answerFileName(question))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QuestionnaireSetup* const setups[] = {&personality::ftestQuestionnaire(),
                                                       &personality::foutQuestionnaire(),
                                                       &temperament::chtestQuestionnaire()};
    const ProgramFolder& folder = fuzz::scratchFolder();
    QDir temp(folder.path(statefiles::TempFolder));
    temp.removeRecursively();
    FuzzedDataProvider input(data, size);
    const QuestionnaireSetup& setup = *setups[input.ConsumeIntegralInRange(0, 2)];

    // What the disk holds before the window opens: a counter, some answers
    // (some of them with names the stepping never writes).
    QStringList seeded;
    if (input.ConsumeBool()) {
        QDir().mkpath(temp.path());
        fuzz::writeFile(folder.path(setup.counterFile), consumeBytes(input, 64));
        for (int files = input.ConsumeIntegralInRange(0, 8); files > 0; --files) {
            const QString name = statefiles::answerFileName(
                input.ConsumeIntegralInRange(-2, setup.questionCount + 2));
            fuzz::writeFile(temp.filePath(name), consumeBytes(input, 32));
            seeded << name;
        }
    }
    const QStringList outside = filesOutsideTemp(folder);

    Questionnaire questionnaire(folder, setup);
    while (input.remaining_bytes() > 0) {
        const int shown = input.ConsumeIntegral<int>();
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            questionnaire.load();
            break;
        case 1:
            questionnaire.reset();
            break;
        case 2:
        case 3:
            questionnaire.answer(input.ConsumeIntegralInRange(0, setup.optionCount - 1), shown);
            break;
        case 4:
        case 5:
            checkStep(questionnaire.next(input.ConsumeBool(), shown), setup);
            break;
        case 6:
            checkStep(questionnaire.previous(shown), setup);
            break;
        case 7:
            questionnaire.finish();
            break;
        case 8:
            if (const auto answers = questionnaire.readAnswers())
                FUZZ_CHECK(answers->size() == std::size_t(setup.questionCount));
            break;
        default:
            // The counter file changed from outside between two steps.
            if (temp.exists())
                fuzz::writeFile(folder.path(setup.counterFile), consumeBytes(input, 16));
            break;
        }
        const int current = questionnaire.current(shown);
        FUZZ_CHECK(current >= 1 && current <= setup.questionCount);
    }

    FUZZ_CHECK(filesOutsideTemp(folder) == outside);
    for (const QString& name :
         temp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        FUZZ_CHECK(seeded.contains(name) || isOwnFile(name, setup));
    return 0;
}
