#pragma once

#include <cstdint>
#include <optional>

#include <QLatin1StringView>
#include <QString>

class ProgramFolder;

// Every file the main program keeps its state in, with its place under the
// program folder and the one way it is read and written. A window asks here
// for what a file means and never names the file itself. What counts as a
// value differs from file to file, each file keeping the reading its windows
// have always given it; the rules stand beside each reader.
namespace statefiles {

// Where the files lie, relative to the program folder.
inline constexpr QLatin1StringView PictureStateFile{"/config/sta.dat"};
inline constexpr QLatin1StringView StoredTypeFile{"/config/blopt.dat"};
inline constexpr QLatin1StringView OwnTypeFile{"/config/selbl.dat"};
inline constexpr QLatin1StringView TempFolder{"/temp"};
// The question counters of the temperament, the introversion/extraversion and
// the self-image questionnaires.
inline constexpr QLatin1StringView TemperamentCounter{"/temp/num.tem"};
inline constexpr QLatin1StringView IntroversionCounter{"/temp/out.tem"};
inline constexpr QLatin1StringView SelfImageCounter{"/temp/selcha.tem"};

// A number as the picture state and the stored blood type are converted:
// decimal, blanks around it ignored ("1", " 2 ", "1.0", "01"). The words the
// conversion would also take for numbers ("nan", "inf") are none.
std::optional<double> number(const QString& text);

// A question number as a counter holds it: plain decimal digits, no sign and
// no blanks, at most five of them. Whatever else a counter somebody edited
// holds ("..", separators) names no question.
std::optional<int> questionNumber(const QString& text);

// config/sta.dat, the main window's picture: 1 for the built-in one, 0 for
// the alternative, written as a record integer. It reads as the first field
// converted to a number and rounded to a whole one; nothing when the file is
// missing or the field is no number. Any other whole number is Other.
enum class PictureState { BuiltIn, Alternative, Other };
std::optional<PictureState> readPictureState(const ProgramFolder& folder);
bool writePictureState(const ProgramFolder& folder, bool builtIn);

// The two blood-type files read as one of the four types, 1 A, 2 B, 3 AB,
// 4 O, or as NoType when the file holds a value that names none of them.
inline constexpr int NoType = 0;

// config/blopt.dat, the blood type last chosen in bla: printed as a number
// (" 1 " for A). It reads as its first line converted to a number; nothing
// when the file is missing or empty or the line is no number.
std::optional<int> readStoredType(const ProgramFolder& folder);
bool writeStoredType(const ProgramFolder& folder, int type);

// config/selbl.dat, the reader's own blood type in blliv: printed as one of
// the codes a, b, ab, o. Its first line is compared exactly with the codes;
// nothing when the file is missing or empty.
std::optional<int> readOwnType(const ProgramFolder& folder);
bool writeOwnType(const ProgramFolder& folder, int type);

// A questionnaire's counter file (one of the counters above): the current
// question as a record integer or, where a refused next rewrites it, as a
// quoted one. Both forms read back as the question number; nothing for a
// counter that is missing or holds no question number.
std::optional<int> readQuestionCounter(const ProgramFolder& folder, const QString& counter);
bool writeQuestionCounter(const ProgramFolder& folder, const QString& counter, int question);
bool writeQuestionCounterQuoted(const ProgramFolder& folder, const QString& counter, int question);

// The answer files temp/<n>.tem, n in decimal without leading zeros, each
// holding the code of the answer to question n as a record integer. The
// counters' names end alike; only an answer file has a number before it.
inline constexpr QLatin1StringView AnswerFileSuffix{".tem"};
// "<n>.tem", the name of question n's answer file in temp/.
QString answerFileName(int question);
QString answerFile(const ProgramFolder& folder, int question);
// The answer file named by a question counter's text, appended unchanged.
// Only a question number names a file: anything else read from a damaged
// counter must not steer a write outside temp/.
std::optional<QString> answerFile(const ProgramFolder& folder, const QString& counterText);
// Nothing when the file is missing or holds no 16-bit whole number.
std::optional<std::int16_t> readAnswer(const ProgramFolder& folder, int question);
bool writeAnswer(const ProgramFolder& folder, int question, std::int16_t code);

} // namespace statefiles
