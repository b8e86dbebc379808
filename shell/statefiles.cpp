#include "shell/statefiles.h"

#include <algorithm>
#include <cmath>

#include "shell/programfolder.h"
#include "shell/recordfiles.h"

namespace statefiles {

namespace {

// The codes of selbl.dat, by type A, B, AB, O.
const QString OwnTypeCodes[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                QStringLiteral("o")};

int bloodTypeOf(double value)
{
    for (int type = 1; type <= 4; ++type) {
        if (value == type)
            return type;
    }
    return NoType;
}

} // namespace

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> questionNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    if (!std::all_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    return text.toInt();
}

std::optional<PictureState> readPictureState(const ProgramFolder& folder)
{
    const std::optional<QString> field = records::ReadFirstFieldText(folder.path(PictureStateFile));
    const std::optional<double> value = field ? number(*field) : std::nullopt;
    if (!value)
        return std::nullopt;
    const double whole = std::nearbyint(*value);
    if (whole == 1)
        return PictureState::BuiltIn;
    if (whole == 0)
        return PictureState::Alternative;
    return PictureState::Other;
}

bool writePictureState(const ProgramFolder& folder, bool builtIn)
{
    return records::WriteRecord(folder.path(PictureStateFile), std::int16_t(builtIn ? 1 : 0));
}

std::optional<int> readStoredType(const ProgramFolder& folder)
{
    const std::optional<QString> line = records::ReadFirstLine(folder.path(StoredTypeFile));
    const std::optional<double> value = line ? number(*line) : std::nullopt;
    if (!value)
        return std::nullopt;
    return bloodTypeOf(*value);
}

bool writeStoredType(const ProgramFolder& folder, int type)
{
    return records::PrintLine(folder.path(StoredTypeFile), static_cast<std::int16_t>(type));
}

std::optional<int> readOwnType(const ProgramFolder& folder)
{
    const std::optional<QString> line = records::ReadFirstLine(folder.path(OwnTypeFile));
    if (!line)
        return std::nullopt;
    const auto* code = std::find(std::begin(OwnTypeCodes), std::end(OwnTypeCodes), *line);
    if (code == std::end(OwnTypeCodes))
        return NoType;
    return static_cast<int>(code - std::begin(OwnTypeCodes)) + 1;
}

bool writeOwnType(const ProgramFolder& folder, int type)
{
    Q_ASSERT(type >= 1 && type <= 4);
    return records::PrintLine(folder.path(OwnTypeFile), OwnTypeCodes[type - 1]);
}

std::optional<int> readQuestionCounter(const ProgramFolder& folder, const QString& counter)
{
    // Both written forms, 7 and "7", read back as the text 7.
    const std::optional<QString> text = records::ReadFirstFieldText(folder.path(counter));
    return text ? questionNumber(*text) : std::nullopt;
}

bool writeQuestionCounter(const ProgramFolder& folder, const QString& counter, int question)
{
    return records::WriteRecord(folder.path(counter), static_cast<std::int16_t>(question));
}

bool writeQuestionCounterQuoted(const ProgramFolder& folder, const QString& counter, int question)
{
    return records::WriteRecord(folder.path(counter), QString::number(question));
}

QString answerFileName(int question)
{
    return QString::number(question) + AnswerFileSuffix;
}

QString answerFile(const ProgramFolder& folder, int question)
{
    return folder.path(QString(TempFolder) + QLatin1Char('/') + answerFileName(question));
}

std::optional<QString> answerFile(const ProgramFolder& folder, const QString& counterText)
{
    if (!questionNumber(counterText))
        return std::nullopt;
    return folder.path(QString(TempFolder) + QLatin1Char('/') + counterText + AnswerFileSuffix);
}

std::optional<std::int16_t> readAnswer(const ProgramFolder& folder, int question)
{
    return records::ReadFirstFieldInt16(answerFile(folder, question));
}

bool writeAnswer(const ProgramFolder& folder, int question, std::int16_t code)
{
    return records::WriteRecord(answerFile(folder, question), code);
}

} // namespace statefiles
