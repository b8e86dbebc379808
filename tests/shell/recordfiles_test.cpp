/*
 * Tests the records functions, which write one record to a file and read back its first field or
 * its first line. WriteRecord writes int16, double, Variant and text fields; PrintLine writes a
 * printed line; four readers return the first field as text, as an int16 or as a Variant, or the
 * first line. The writer tables let each failure check run for every field form, and kExactWrites
 * pairs each form with its exact bytes. Reads must give nullopt for missing, malformed, oversized
 * or non-regular files; a write must either replace the whole record or fail and leave the old
 * file and no other entry behind. Tests that need permissions or a full disk skip where support
 * helpers cannot set those up.
 */
#include "shell/recordfiles.h"

#include <functional>
#include <limits>
#include <random>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/support/unusualfiles.h"
#include "tests/support/testprogramfolder.h"

using records::Variant;

namespace {

using Writer = std::function<bool(const QString&)>;

// One writer of every field form, for checks that must hold whatever is written.
const struct {
    // Label printed with each failure.
    const char* name;
    // Writes one record to the given path and reports success.
    Writer write;
} kWriters[] = {
    {"int16", [](const QString& p) { return records::WriteRecord(p, std::int16_t(1)); }},
    {"double", [](const QString& p) { return records::WriteRecord(p, 0.5); }},
    {"variant", [](const QString& p) { return records::WriteRecord(p, Variant(4.0)); }},
    {"text", [](const QString& p) { return records::WriteRecord(p, QStringLiteral("5")); }},
    {"print int16", [](const QString& p) { return records::PrintLine(p, std::int16_t(1)); }},
    {"print text", [](const QString& p) { return records::PrintLine(p, QStringLiteral("ab")); }},
};

// Every field form with the exact bytes it writes.
const struct {
    const char* name;
    Writer write;
    // Doubles lose a zero fraction (17 gives "17") and large ones take an exponent ("1E+20"); text
    // is quoted; PrintLine pads a number with a leading space unless it is negative and always
    // with a trailing one (" 1 ", "-3 "), and leaves text unquoted. Every record ends in CR LF.
    QByteArray bytes;
} kExactWrites[] = {
    {"int 1", [](auto& p) { return records::WriteRecord(p, std::int16_t(1)); }, "1\r\n"},
    {"int -2", [](auto& p) { return records::WriteRecord(p, std::int16_t(-2)); }, "-2\r\n"},
    {"int 50", [](auto& p) { return records::WriteRecord(p, std::int16_t(50)); }, "50\r\n"},
    {"int 0", [](auto& p) { return records::WriteRecord(p, std::int16_t(0)); }, "0\r\n"},
    {"int min",
     [](auto& p) { return records::WriteRecord(p, std::numeric_limits<std::int16_t>::min()); },
     "-32768\r\n"},
    {"double 17", [](auto& p) { return records::WriteRecord(p, 17.0); }, "17\r\n"},
    {"double 6", [](auto& p) { return records::WriteRecord(p, 6.0); }, "6\r\n"},
    {"double 0.5", [](auto& p) { return records::WriteRecord(p, 0.5); }, "0.5\r\n"},
    {"double 1e20", [](auto& p) { return records::WriteRecord(p, 1e20); }, "1E+20\r\n"},
    {"variant 4", [](auto& p) { return records::WriteRecord(p, Variant(4.0)); }, "4\r\n"},
    {"variant text", [](auto& p) { return records::WriteRecord(p, Variant(QStringLiteral("ab"))); },
     "\"ab\"\r\n"},
    {"text 5", [](auto& p) { return records::WriteRecord(p, QStringLiteral("5")); }, "\"5\"\r\n"},
    {"empty text", [](auto& p) { return records::WriteRecord(p, QString()); }, "\"\"\r\n"},
    {"print 1", [](auto& p) { return records::PrintLine(p, std::int16_t(1)); }, " 1 \r\n"},
    {"print -3", [](auto& p) { return records::PrintLine(p, std::int16_t(-3)); }, "-3 \r\n"},
    {"print 0", [](auto& p) { return records::PrintLine(p, std::int16_t(0)); }, " 0 \r\n"},
    {"print ab", [](auto& p) { return records::PrintLine(p, QStringLiteral("ab")); }, "ab\r\n"},
    {"print empty", [](auto& p) { return records::PrintLine(p, QString()); }, "\r\n"},
};

QStringList allEntries(const QString& folder)
{
    // Hidden and system entries are listed too, so any extra file that a write leaves in the
    // folder shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

TEST(RecordFiles, WritesAreByteExact)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    for (const auto& c : kExactWrites) {
        // Removed before each case, so every write starts with no file.
        QFile::remove(file);
        EXPECT_TRUE(c.write(file)) << c.name;
        EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), c.bytes) << c.name;
    }
}

TEST(RecordFiles, SecondWriteLeavesOnlyTheSecondRecord)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    ASSERT_TRUE(records::WriteRecord(file, QStringLiteral("a much longer first record")));
    // A shorter second record replaces the first whole, with no tail of the first left behind.
    ASSERT_TRUE(records::WriteRecord(file, std::int16_t(1)));
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("1\r\n"));
}

TEST(RecordFiles, WriteOfANonFiniteNumberKeepsTheOldRecord)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    tf.write(QStringLiteral("/config/sta.dat"), "3\r\n");
    EXPECT_FALSE(records::WriteRecord(file, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(records::WriteRecord(file, std::numeric_limits<double>::infinity()));
    // Neither failed write touched the old record.
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("3\r\n"));
}

TEST(RecordFiles, ReadsTheFirstField)
{
    // Columns give what each reader returns: for "   42  ,x" the field is "42" (spaces around an
    // unquoted field dropped, cut at the comma), int16 42, and the line keeps everything; for "\"
    // 7 \"" the quoted spaces stay, int16 still reads 7, yet the Variant stays text.
    const struct {
        QByteArray bytes;
        QString text;
        std::optional<std::int16_t> int16;
        Variant variant;
        QString line;
    } cases[] = {
        {"\"5\"\r\n", "5", 5, QStringLiteral("5"), "\"5\""},
        {"17\r\n", "17", 17, 17.0, "17"},
        {"-2\r\n", "-2", -2, -2.0, "-2"},
        {"32767\r\n", "32767", 32767, 32767.0, "32767"},
        {"-32768\r\n", "-32768", -32768, -32768.0, "-32768"},
        {"0.5\r\n", "0.5", std::nullopt, 0.5, "0.5"},
        {"1E+20\r\n", "1E+20", std::nullopt, 1e20, "1E+20"},
        {"a,b\r\n", "a", std::nullopt, QStringLiteral("a"), "a,b"},
        {"\"a,b\",c\r\n", "a,b", std::nullopt, QStringLiteral("a,b"), "\"a,b\",c"},
        {"   42  ,x\r\n", "42", 42, 42.0, "   42  ,x"},
        {"  \"x y\"\r\n", "x y", std::nullopt, QStringLiteral("x y"), "  \"x y\""},
        {"\" 7 \"\r\n", " 7 ", 7, QStringLiteral(" 7 "), "\" 7 \""},
        {" 4 \r\n", "4", 4, 4.0, " 4 "},
        {"\"\"\r\n", "", std::nullopt, QString(), "\"\""},
        {"inf\r\n", "inf", std::nullopt, QStringLiteral("inf"), "inf"},
        {"1\r\nwhat follows \xff\x00 is not read", "1", 1, 1.0, "1"},
        // A line ends at CR LF, a lone CR or LF, or the end of the file.
        {"30", "30", 30, 30.0, "30"},
        {"30\n", "30", 30, 30.0, "30"},
        {"30\r", "30", 30, 30.0, "30"},
        {"5\r7\r\n", "5", 5, 5.0, "5"},
        {"5\n\r", "5", 5, 5.0, "5"},
        {" 4 ", "4", 4, 4.0, " 4 "},
        {"\"a,b\"", "a,b", std::nullopt, QStringLiteral("a,b"), "\"a,b\""},
        {"a,b", "a", std::nullopt, QStringLiteral("a"), "a,b"},
        {"\r\n", "", std::nullopt, QString(), ""},
        {"\n", "", std::nullopt, QString(), ""},
    };
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    for (const auto& c : cases) {
        tf.write(QStringLiteral("/config/sta.dat"), c.bytes);
        // The raw bytes label any failure.
        const std::string name = c.bytes.toStdString();
        EXPECT_EQ(records::ReadFirstFieldText(file), c.text) << name;
        EXPECT_EQ(records::ReadFirstFieldInt16(file), c.int16) << name;
        EXPECT_EQ(records::ReadFirstFieldVariant(file), c.variant) << name;
        EXPECT_EQ(records::ReadFirstLine(file), c.line) << name;
    }
}

TEST(RecordFiles, WrittenRecordsReadBack)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    // 0.1 and 123456789.125 must come back exactly, so doubles are written with enough digits to
    // restore the same value.
    for (const double value : {17.0, 0.5, -1.25, 0.1, 1e20, 1.5e-7, 123456789.125}) {
        ASSERT_TRUE(records::WriteRecord(file, value));
        EXPECT_EQ(records::ReadFirstFieldVariant(file), Variant(value)) << value;
    }
    for (const QString& text :
         {QStringLiteral("5"), QStringLiteral("a,b"), QStringLiteral(" x ")}) {
        ASSERT_TRUE(records::WriteRecord(file, text));
        EXPECT_EQ(records::ReadFirstFieldText(file), text) << text.toStdString();
    }
    ASSERT_TRUE(records::WriteRecord(file, QStringLiteral("5")));
    EXPECT_EQ(records::ReadFirstFieldInt16(file), 5);
    ASSERT_TRUE(records::PrintLine(file, std::int16_t(4)));
    // Reading the line keeps the padding that PrintLine wrote.
    EXPECT_EQ(records::ReadFirstLine(file), QStringLiteral(" 4 "));
}

TEST(RecordFiles, BadFilesReadAsNothing)
{
    // Fixed seed, so every run checks the same bytes.
    std::mt19937 generator(1234);
    QByteArray random(2000, '\0');
    for (char& byte : random)
        byte = static_cast<char>(generator() & 0xFF);

    const struct {
        const char* name;
        std::optional<QByteArray> bytes; // nothing: no file at all
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"random bytes", random},
        {"5 MB line", QByteArray(5 * 1024 * 1024, 'a') + "\r\n"},
        {"5 MB without a line end", QByteArray(5 * 1024 * 1024, '7')},
        {"tab", "1\t2\r\n"},
        {"byte above ASCII", "\"\xe9t\xe9\"\r\n"},
        {"NUL", QByteArray("1\0\r\n", 4)},
    };
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    for (const auto& c : cases) {
        // Removed so that the missing case finds no file and every other case starts fresh.
        QFile::remove(file);
        if (c.bytes)
            tf.write(QStringLiteral("/config/sta.dat"), *c.bytes);
        // Each bad file makes all four readers give nothing, not just the field readers.
        EXPECT_EQ(records::ReadFirstFieldText(file), std::nullopt) << c.name;
        EXPECT_EQ(records::ReadFirstFieldInt16(file), std::nullopt) << c.name;
        EXPECT_EQ(records::ReadFirstFieldVariant(file), std::nullopt) << c.name;
        EXPECT_EQ(records::ReadFirstLine(file), std::nullopt) << c.name;
    }
}

TEST(RecordFiles, FilesThatAreNoRegularFilesReadAsNothing)
{
    TestProgramFolder tf;
    // A FIFO would keep its reader waiting; the feeder answers with a record.
    const FifoFeeder fifo(tf.path(QStringLiteral("/config/fifo.dat")), "1\r\n");
    tf.makeFolder(QStringLiteral("/config/folder.dat"));
    for (const char* name : {"/config/fifo.dat", "/config/folder.dat"}) {
        const QString file = tf.path(QString::fromLatin1(name));
        // Both paths exist, so the nothing read below comes from their kind, not from their
        // absence.
        ASSERT_TRUE(QFileInfo::exists(file)) << name;
        EXPECT_EQ(records::ReadFirstFieldText(file), std::nullopt) << name;
        EXPECT_EQ(records::ReadFirstFieldInt16(file), std::nullopt) << name;
        EXPECT_EQ(records::ReadFirstFieldVariant(file), std::nullopt) << name;
        EXPECT_EQ(records::ReadFirstLine(file), std::nullopt) << name;
    }
}

TEST(RecordFiles, UnclosedQuoteIsNoFieldButStillALine)
{
    // A printed line may hold a lone quote; only a field needs its closing one.
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    tf.write(QStringLiteral("/config/sta.dat"), "\"abc,1\r\n");
    EXPECT_EQ(records::ReadFirstFieldText(file), std::nullopt);
    EXPECT_EQ(records::ReadFirstFieldInt16(file), std::nullopt);
    EXPECT_EQ(records::ReadFirstFieldVariant(file), std::nullopt);
    // The line reader returns the line with its lone quote.
    EXPECT_EQ(records::ReadFirstLine(file), QStringLiteral("\"abc,1"));
}

TEST(RecordFiles, FieldsThatAreNo16BitNumber)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    // Numbers just outside -32768..32767 or far outside it, text, quoted text, a fraction, an
    // inner space, a doubled or lone sign, and an empty field.
    for (const char* line : {"40000", "-40000", "32768", "-32769", "99999999999999999999", "abc",
                             "\"abc\"", "1.5", "5 5", "--5", "+", ""}) {
        tf.write(QStringLiteral("/config/sta.dat"), QByteArray(line) + "\r\n");
        // The text read has a value, so the nullopt below is about the number alone.
        ASSERT_TRUE(records::ReadFirstFieldText(file)) << line; // the line itself is fine
        EXPECT_EQ(records::ReadFirstFieldInt16(file), std::nullopt) << line;
    }
}

TEST(RecordFiles, FailedWritesLeaveNothingBehind)
{
    TestProgramFolder tf;
    tf.write(QStringLiteral("/config/sta.dat"), "old\r\n");
    const struct {
        const char* name;
        QString file;
    } targets[] = {
        {"missing folder", QStringLiteral("/nofolder/sta.dat")},
        {"parent is a file", QStringLiteral("/config/sta.dat/sta.dat")},
    };
    for (const auto& t : targets) {
        for (const auto& w : kWriters) {
            EXPECT_FALSE(w.write(tf.path(t.file))) << t.name << ", " << w.name;
            // A failed write creates nothing at the target.
            EXPECT_FALSE(tf.exists(t.file)) << t.name << ", " << w.name;
        }
    }
    // No missing folder is made along the way.
    EXPECT_FALSE(tf.exists(QStringLiteral("/nofolder")));
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("old\r\n"));
    // The old file is untouched and no other entry is left in its folder.
    EXPECT_EQ(allEntries(tf.path(QStringLiteral("/config"))), QStringList{"sta.dat"});
}

TEST(RecordFiles, ReadOnlyFileIsNotReplaced)
{
    TestProgramFolder tf;
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    tf.write(QStringLiteral("/config/sta.dat"), "old\r\n");
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const PermissionBitsBind bits;
    // Skips where the read-only bits do not stop a write, or where the support helper says they do
    // not hold.
    if (QFile probe(file); !bits.holds() || probe.open(QIODevice::WriteOnly | QIODevice::Append))
        GTEST_SKIP() << "permission bits do not bind here";

    for (const auto& w : kWriters)
        EXPECT_FALSE(w.write(file)) << w.name;
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("old\r\n"));
    // Nothing is left next to the read-only file.
    EXPECT_EQ(allEntries(tf.path(QStringLiteral("/config"))), QStringList{"sta.dat"});
}

namespace {

// The folder of a test program folder made read-only, and writable again at
// the end so that the test folder can be removed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        // Owner may read and enter the folder but not write in it, so files inside can still be
        // opened but no new entry can be made.
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Whether the folder really takes no new file, as it would not for a user.
    bool binds() const
    {
        // Tries to create a file; if that works, the probe is removed and the folder does not
        // count as read-only.
        QFile probe(path_ + QStringLiteral("/probe"));
        if (!bits_.holds() || probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    QString path_;
    PermissionBitsBind bits_;
};

} // namespace

TEST(RecordFiles, ReadOnlyFolderTakesNoFile)
{
    TestProgramFolder tf;
    const QString folder = tf.path(QStringLiteral("/config"));
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.binds())
        GTEST_SKIP() << "permission bits do not bind here";

    for (const auto& w : kWriters)
        EXPECT_FALSE(w.write(tf.path(QStringLiteral("/config/sta.dat")))) << w.name;
    // No file existed and none was made.
    EXPECT_TRUE(allEntries(folder).isEmpty());
}

TEST(RecordFiles, AWritableFileInAReadOnlyFolderIsReplacedInPlace)
{
    TestProgramFolder tf;
    const QString folder = tf.path(QStringLiteral("/config"));
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    // Longer than any new record, so that what it leaves shows.
    const QByteArray old = "\"a much longer old record\"\r\n";
    tf.write(QStringLiteral("/config/sta.dat"), old);
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.binds())
        GTEST_SKIP() << "permission bits do not bind here";

    for (const auto& c : kExactWrites) {
        // Put back before each case, so each write replaces the long old record.
        tf.write(QStringLiteral("/config/sta.dat"), old);
        EXPECT_TRUE(c.write(file)) << c.name;
        // The exact bytes show that no tail of the longer old record remains.
        EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), c.bytes) << c.name;
    }
    // Writing in place made no other entry.
    EXPECT_EQ(allEntries(folder), QStringList{"sta.dat"});
}

TEST(RecordFiles, AFullDiskKeepsTheOldRecord)
{
    TestProgramFolder tf;
    const QString folder = tf.path(QStringLiteral("/config"));
    const QString file = tf.path(QStringLiteral("/config/sta.dat"));
    // Support helper whose folder can be filled until no free space is left; the test skips where
    // it cannot be mounted.
    const FullDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // Written before the fill, while there is still space.
    tf.write(QStringLiteral("/config/sta.dat"), "1\r\n");
    ASSERT_TRUE(disk.fill());

    // A save file takes a new block, which a full disk does not have.
    for (const auto& w : kWriters) {
        EXPECT_FALSE(w.write(file)) << w.name;
        EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("1\r\n")) << w.name;
    }
    // Only the filler and the record are in the folder; no failed write left a file.
    EXPECT_EQ(allEntries(folder), (QStringList{"filler", "sta.dat"}));

    // In place a short record needs no new block; a long one fails part way
    // and the old record is put back.
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.binds())
        GTEST_SKIP() << "permission bits do not bind here";
    // 5000 characters need more room than the old record's block, so the write fails and the old
    // "1\r\n" is restored.
    EXPECT_FALSE(records::WriteRecord(file, QString(5000, QLatin1Char('x'))));
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("1\r\n"));
    // "0\r\n" fits where the old record was, so it succeeds in place.
    EXPECT_TRUE(records::WriteRecord(file, std::int16_t(0)));
    EXPECT_EQ(tf.read(QStringLiteral("/config/sta.dat")), QByteArray("0\r\n"));
    EXPECT_EQ(allEntries(folder), (QStringList{"filler", "sta.dat"}));
}
