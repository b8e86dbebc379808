/*
 * Tests the readers and writers of the program's small state files in a test program folder.
 * expectReadings writes each case's bytes to one file, or leaves the file absent, then compares
 * the reader's optional result. So a reader gives nothing for a missing or unusable file and a
 * value otherwise. The cases fix each file's own rule: picture state rounds its first comma field,
 * stored type reads the whole first line, own type matches exact letters, and counters and answers
 * take whole numbers with or without quotes. Writers must produce exactly what their readers
 * accept, and return true only when the new bytes are in the file.
 */
#include "shell/statefiles.h"

#include <functional>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/support/testprogramfolder.h"
#include "tests/support/writefailures.h"

namespace {

using statefiles::PictureState;

// A file's content, or nothing for no file at all.
struct Content {
    // Null means the file is removed and not written, which the cases test apart from a file that
    // is written empty.
    const char* bytes = nullptr;
};

// What a reader gives for a file's content.
template <class T> struct Reading {
    Content content;
    // nullopt is what the reader is expected to give when it finds no usable value.
    std::optional<T> read;
};

// Puts each content in the file in turn and reads it.
template <class T, class Reader>
void expectReadings(QLatin1StringView file, const std::initializer_list<Reading<T>>& cases,
                    Reader reader)
{
    TestProgramFolder tf;
    // The counter and answer files sit under the temp folder, so that folder exists before any
    // case runs.
    tf.makeFolder(statefiles::TempFolder);
    for (const Reading<T>& c : cases) {
        // Removing the file first keeps one case's bytes from showing up in a later no-file case.
        QFile::remove(tf.path(file));
        if (c.content.bytes)
            tf.write(file, c.content.bytes);
        EXPECT_EQ(reader(tf.folder()), c.read)
            << file.data() << ": " << (c.content.bytes ? c.content.bytes : "(no file)");
    }
}

} // namespace

TEST(StateFiles, PictureStateReadsTheFirstFieldAsAWholeNumber)
{
    // The first field is rounded half to even: 0.6 becomes 1 (BuiltIn), 0.5 becomes 0
    // (Alternative) and 1.5 becomes 2 (Other). Every other whole number is Other, while
    // non-numbers, infinities, NaN and empty text give nothing.
    expectReadings<PictureState>(
        statefiles::PictureStateFile,
        {
            {{"1\r\n"}, PictureState::BuiltIn},
            {{"0\r\n"}, PictureState::Alternative},
            {{"\"1\"\r\n"}, PictureState::BuiltIn}, // a quoted field is its text
            {{"  0 ,5\r\n"}, PictureState::Alternative},
            {{"1"}, PictureState::BuiltIn}, // no line end
            {{"1.0\r\n"}, PictureState::BuiltIn},
            {{"1e0\r\n"}, PictureState::BuiltIn},
            {{"0.6\r\n"}, PictureState::BuiltIn},     // rounded to the nearest whole number
            {{"0.5\r\n"}, PictureState::Alternative}, // halves go to the even one
            {{"-0.4\r\n"}, PictureState::Alternative},
            {{"1.5\r\n"}, PictureState::Other},
            {{"2\r\n"}, PictureState::Other},
            {{"-1\r\n"}, PictureState::Other},
            {{"abc\r\n"}, std::nullopt},
            {{"nan\r\n"}, std::nullopt},
            {{"inf\r\n"}, std::nullopt},
            {{"-inf\r\n"}, std::nullopt},
            {{"\r\n"}, std::nullopt},
            {{""}, std::nullopt},
            {{}, std::nullopt},
        },
        statefiles::readPictureState);
}

TEST(StateFiles, StoredTypeReadsTheFirstLineAsANumber)
{
    // The whole first line, trimmed of blanks, is the number. Types 1 to 4 come back as read, and
    // other numbers such as 7, 0, -1 or 2.5 give NoType. Quotes or a comma make the line
    // unreadable.
    expectReadings<int>(statefiles::StoredTypeFile,
                        {
                            {{" 1 \r\n"}, 1},
                            {{" 4 \r\n"}, 4},
                            {{"2"}, 2},
                            {{"  2.0  \r\n"}, 2},
                            {{"01\r\n"}, 1},
                            {{" 3 \r\nxyz\r\n"}, 3}, // only the first line counts
                            {{" 7 \r\n"}, statefiles::NoType},
                            {{" 0 \r\n"}, statefiles::NoType},
                            {{"-1 \r\n"}, statefiles::NoType},
                            {{"2.5\r\n"}, statefiles::NoType},
                            {{"\"2\"\r\n"}, std::nullopt}, // the whole line is read, quotes and all
                            {{"2,3\r\n"}, std::nullopt},
                            {{"abc\r\n"}, std::nullopt},
                            {{"nan\r\n"}, std::nullopt},
                            {{"inf\r\n"}, std::nullopt},
                            {{"\r\n"}, std::nullopt},
                            {{""}, std::nullopt},
                            {{}, std::nullopt},
                        },
                        statefiles::readStoredType);
}

TEST(StateFiles, OwnTypeComparesTheFirstLineExactly)
{
    // The match is exact and sensitive to case and blanks: a, b, ab and o give 1 to 4. Any other
    // line, even an empty one, gives NoType; only an empty or missing file gives nothing.
    expectReadings<int>(statefiles::OwnTypeFile,
                        {
                            {{"a\r\n"}, 1},
                            {{"b\r\n"}, 2},
                            {{"ab\r\n"}, 3},
                            {{"o"}, 4},
                            {{"A\r\n"}, statefiles::NoType},
                            {{" a\r\n"}, statefiles::NoType},
                            {{"a \r\n"}, statefiles::NoType},
                            {{"\"a\"\r\n"}, statefiles::NoType},
                            {{"1\r\n"}, statefiles::NoType},
                            {{"\r\n"}, statefiles::NoType},
                            {{""}, std::nullopt},
                            {{}, std::nullopt},
                        },
                        statefiles::readOwnType);
}

TEST(StateFiles, CounterReadsAQuestionNumberInEitherForm)
{
    // Up to five plain digits are accepted, with leading zeros and outer blanks, quoted or not.
    // Six digits, a sign, a decimal, a blank inside the quotes or empty quotes give nothing.
    const std::initializer_list<Reading<int>> cases = {
        {{"7\r\n"}, 7},       {{"\"7\"\r\n"}, 7},   {{"12345\r\n"}, 12345},
        {{"07\r\n"}, 7},      {{"  7 \r\n"}, 7},    {{"0\r\n"}, 0},
        {{"123456\r\n"}, {}}, {{"\" 7\"\r\n"}, {}}, {{"-1\r\n"}, {}},
        {{"+1\r\n"}, {}},     {{"1.0\r\n"}, {}},    {{"..\r\n"}, {}},
        {{"\"\"\r\n"}, {}},   {{""}, {}},           {{}, {}},
    };
    // The same rules hold for each of the three counters.
    for (const QLatin1StringView counter :
         {statefiles::TemperamentCounter, statefiles::IntroversionCounter,
          statefiles::SelfImageCounter})
        expectReadings<int>(counter, cases, [counter](const ProgramFolder& folder) {
            return statefiles::readQuestionCounter(folder, counter);
        });
}

TEST(StateFiles, AnswerReadsASixteenBitWholeNumber)
{
    // 40000 lies outside the 16-bit range of -32768 to 32767, so it gives nothing rather than some
    // other number.
    expectReadings<std::int16_t>(
        QLatin1StringView("/temp/12.tem"),
        {
            {{"2\r\n"}, 2},
            {{"-2\r\n"}, -2},
            {{"\"5\"\r\n"}, 5},
            {{"40000\r\n"}, {}},
            {{"x\r\n"}, {}},
            {{}, {}},
        },
        [](const ProgramFolder& f) { return statefiles::readAnswer(f, 12); });
}

TEST(StateFiles, WritersWriteTheFormTheirReadersRead)
{
    // Each lambda reads at only when called, so pointing it at each loop's new folder sends every
    // writer there.
    const ProgramFolder* at = nullptr;
    const struct {
        const char* file;
        std::function<bool()> write;
        QByteArray bytes;
    } cases[] = {
        {"/config/sta.dat", [&] { return statefiles::writePictureState(*at, true); }, "1\r\n"},
        {"/config/sta.dat", [&] { return statefiles::writePictureState(*at, false); }, "0\r\n"},
        {"/config/blopt.dat", [&] { return statefiles::writeStoredType(*at, 1); }, " 1 \r\n"},
        {"/config/blopt.dat", [&] { return statefiles::writeStoredType(*at, 4); }, " 4 \r\n"},
        {"/config/selbl.dat", [&] { return statefiles::writeOwnType(*at, 1); }, "a\r\n"},
        {"/config/selbl.dat", [&] { return statefiles::writeOwnType(*at, 3); }, "ab\r\n"},
        {"/config/selbl.dat", [&] { return statefiles::writeOwnType(*at, 4); }, "o\r\n"},
        {"/temp/num.tem",
         [&] { return statefiles::writeQuestionCounter(*at, statefiles::TemperamentCounter, 7); },
         "7\r\n"},
        {"/temp/out.tem",
         [&] {
             return statefiles::writeQuestionCounterQuoted(*at, statefiles::IntroversionCounter,
                                                           12);
         },
         "\"12\"\r\n"},
        {"/temp/5.tem", [&] { return statefiles::writeAnswer(*at, 5, -2); }, "-2\r\n"},
    };
    for (const auto& c : cases) {
        TestProgramFolder tf;
        tf.makeFolder(statefiles::TempFolder);
        at = &tf.folder();
        EXPECT_TRUE(c.write()) << c.file << " " << c.bytes.constData();
        EXPECT_EQ(tf.read(QString::fromLatin1(c.file)), c.bytes) << c.file;

        // Whatever stands in the file's way, a writer says whether its value
        // is now in the file.
        const QString path = tf.path(QString::fromLatin1(c.file));
        // For each way of blocking the file, with old bytes already in place, the writer's answer
        // must match whether the new bytes ended up in the file; a block whose holds() is false is
        // skipped.
        for (const WriteFailureCase& failure : kWriteFailures) {
            const BlockedWrite blocked(failure.kind, path, QByteArray("old\r\n"));
            if (!blocked.holds())
                continue;
            const bool written = c.write();
            const bool holds =
                QFileInfo(path).isFile() && tf.read(QString::fromLatin1(c.file)) == c.bytes;
            EXPECT_EQ(written, holds) << c.file << ", " << failure.name;
        }
    }
}

TEST(StateFiles, AnswerFileOfAQuestionNumber)
{
    // The file is the folder's temp folder plus the number and .tem.
    const ProgramFolder folder(QStringLiteral("/opt/Apps/Tool"));
    EXPECT_EQ(statefiles::answerFile(folder, 7), QStringLiteral("/opt/Apps/Tool/temp/7.tem"));
    EXPECT_EQ(statefiles::answerFile(folder, 12), QStringLiteral("/opt/Apps/Tool/temp/12.tem"));
}

TEST(StateFiles, AnswerFileOfACounterTextTakesOnlyPlainDigits)
{
    const ProgramFolder folder(QStringLiteral("/opt/Apps/Tool"));
    const struct {
        QString counter;
        std::optional<QString> expected;
    } cases[] = {
        {QStringLiteral("12"), QStringLiteral("/opt/Apps/Tool/temp/12.tem")},
        {QStringLiteral("7"), QStringLiteral("/opt/Apps/Tool/temp/7.tem")},
        {QStringLiteral("012"), QStringLiteral("/opt/Apps/Tool/temp/012.tem")}, // unchanged
        {QStringLiteral("12345"), QStringLiteral("/opt/Apps/Tool/temp/12345.tem")},
        {QStringLiteral("123456"), std::nullopt},
        {QStringLiteral("../x"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral(" 5"), std::nullopt},
        {QStringLiteral("5 "), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("+1"), std::nullopt},
        {QStringLiteral("1/2"), std::nullopt},
        {QString(QChar(0x0663)), std::nullopt}, // a digit, but not an ASCII one
    };
    for (const auto& c : cases)
        EXPECT_EQ(statefiles::answerFile(folder, c.counter), c.expected) << c.counter.toStdString();
}
