// The built program started for real on a copy of its folder, as a user
// without special rights: twice on one folder, past a lock file the user may
// not open, on a folder another user holds, and from a folder whose name is
// not UTF-8.

#include <functional>
#include <map>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/singleinstance.h"

namespace {

// Root starts the program as this user, so that what a user may not open
// stays closed to it.
constexpr uid_t Nobody = 65534;
uid_t programUser()
{
    return geteuid() == 0 ? Nobody : geteuid();
}

// A copy of the built program folder a user could have: the program, its
// pictures and data, and an empty config/, in a folder of the given name
// (its bytes as the file system holds them). The test reaches it through a
// link of a plain name, and starts the program through it.
class InstalledCopy {
public:
    explicit InstalledCopy(const QByteArray& name = "Kerrowin")
    {
        const QString built = QStringLiteral(KERROWIN_PROGRAM_FOLDER);
        const QString made = dir_.filePath(QStringLiteral("made"));
        QDir().mkpath(made + QStringLiteral("/config"));
        QFile::copy(QStringLiteral(KERROWIN_EXECUTABLE), made + QStringLiteral("/Kerrowin"));
        for (const char* folder : {"/images", "/data"}) {
            QDirIterator files(built + QLatin1String(folder), QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                const QString target = made + file.mid(built.size());
                QDir().mkpath(QFileInfo(target).path());
                QFile::copy(file, target);
            }
        }
        const QByteArray top = QFile::encodeName(dir_.path());
        EXPECT_EQ(::rename(QFile::encodeName(made).constData(), (top + '/' + name).constData()), 0);
        EXPECT_EQ(::symlink(name.constData(), (top + "/view").constData()), 0);
        handOver(top, name);
        name_ = name;
    }
    // Under a name Qt can read again, so that it can be removed.
    ~InstalledCopy()
    {
        const QByteArray top = QFile::encodeName(dir_.path());
        ::rename((top + '/' + name_).constData(), (top + "/made").constData());
    }
    InstalledCopy(const InstalledCopy&) = delete;
    InstalledCopy& operator=(const InstalledCopy&) = delete;
    QString path(const QString& relative) const
    {
        return dir_.filePath(QStringLiteral("view")) + relative;
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_EQ(::chown(QFile::encodeName(path(relative)).constData(), programUser(), -1), 0);
    }
    QStringList temp() const { return QDir(path(QStringLiteral("/temp"))).entryList(QDir::Files); }
    // The files a run may write (the lock file, config/, temp/), with their bytes.
    std::map<std::string, std::string> writable() const
    {
        std::map<std::string, std::string> found;
        for (const char* folder : {"", "/config", "/temp"})
            for (const QString& name :
                 QDir(path(QLatin1String(folder))).entryList(QDir::Files | QDir::Hidden)) {
                const QString file = QLatin1String(folder) + '/' + name;
                if (file != QLatin1String("/Kerrowin"))
                    found[file.toStdString()] = read(file).toStdString();
            }
        return found;
    }

    void start(QProcess& program,
               QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels) const
    {
        program.setWorkingDirectory(dir_.path());
        program.setProcessChannelMode(channels);
        if (geteuid() == 0) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XAUTHORITY"),
                               dir_.filePath(QStringLiteral("xauth")));
            environment.insert(QStringLiteral("HOME"), dir_.path());
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            environment.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions());
            program.setProcessEnvironment(environment);
            program.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
                    setresuid(Nobody, Nobody, Nobody) != 0)
                    _exit(126);
            });
        }
        program.start(path(QStringLiteral("/Kerrowin")), {});
        ASSERT_TRUE(program.waitForStarted());
    }
    // Its preload has run once every questionnaire wrote its counter.
    bool loaded() const
    {
        return QTest::qWaitFor(
            [this] {
                return read(QStringLiteral("/temp/num.tem")) == "1\r\n" &&
                       read(QStringLiteral("/temp/out.tem")) == "1\r\n" &&
                       read(QStringLiteral("/temp/selcha.tem")) == "1\r\n";
            },
            20000);
    }

private:
    // The copy becomes the program user's, and the display lets that user in.
    void handOver(const QByteArray& top, const QByteArray& name) const
    {
        if (geteuid() != 0)
            return;
        ASSERT_EQ(::chmod(top.constData(), 0755), 0);
        QProcess chown;
        chown.start(QStringLiteral("chown"),
                    {QStringLiteral("-R"), QString::number(Nobody), dir_.filePath("view") + '/'});
        ASSERT_TRUE(chown.waitForFinished());
        ASSERT_EQ(chown.exitCode(), 0) << name.toHex().constData();
        const QString authority = qEnvironmentVariable("XAUTHORITY");
        const QString copied = dir_.filePath(QStringLiteral("xauth"));
        if (!authority.isEmpty() && QFile::copy(authority, copied)) {
            ASSERT_EQ(::chmod(QFile::encodeName(copied).constData(), 0644), 0);
        }
    }

    // The checking build's leak check reads its list of known leaks from the
    // source tree, which the program's user may not be let into: it gets a
    // copy it can read.
    QString leakOptions() const
    {
        QString options = qEnvironmentVariable("LSAN_OPTIONS");
        const QRegularExpression named(QStringLiteral("suppressions=([^:]*)"));
        const QRegularExpressionMatch found = named.match(options);
        const QString copied = dir_.filePath(QStringLiteral("lsan.supp"));
        if (found.hasMatch() && QFile::copy(found.captured(1), copied) &&
            ::chmod(QFile::encodeName(copied).constData(), 0644) == 0)
            options.replace(found.capturedStart(1), found.capturedLength(1), copied);
        return options;
    }

    QTemporaryDir dir_;
    QByteArray name_;
};

// The temperament test under way at statement 10, which a start that took
// the folder would end.
void answerUpToStatementTen(const InstalledCopy& copy)
{
    for (int n = 1; n < 10; ++n)
        copy.write(QStringLiteral("/temp/%1.tem").arg(n), "2\r\n");
    copy.write(QStringLiteral("/temp/num.tem"), "10\r\n");
}

// A second start on the folder finds the first one running and ends, leaving
// the temperament test under way at statement 10 as it was.
void expectASecondStartLeavesTheAnswers(const InstalledCopy& copy, QProcess& first)
{
    copy.start(first);
    ASSERT_TRUE(copy.loaded());
    answerUpToStatementTen(copy);
    const QStringList before = copy.temp();

    QProcess second;
    copy.start(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(copy.temp(), before);
    EXPECT_EQ(copy.read(QStringLiteral("/temp/num.tem")), "10\r\n");
    EXPECT_EQ(copy.read(QStringLiteral("/temp/9.tem")), "2\r\n");
    EXPECT_EQ(first.state(), QProcess::Running);
}

void end(QProcess& program)
{
    program.kill();
    program.waitForFinished();
}

} // namespace

TEST(SecondStart, LeavesTheRunningProgramsAnswersAndEnds)
{
    const InstalledCopy copy;
    QProcess first;
    expectASecondStartLeavesTheAnswers(copy, first);
    // Only its owner may open the lock file, so no other user can hold it.
    struct stat lock {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(copy.path(QStringLiteral("/kerrowin.lock"))).constData(), &lock),
        0);
    EXPECT_EQ(lock.st_mode & 0777, 0600U);

    // A program that died leaves its lock behind; the next start takes it
    // over and starts afresh.
    end(first);
    QProcess third;
    copy.start(third);
    EXPECT_TRUE(QTest::qWaitFor(
        [&copy] { return !QFileInfo::exists(copy.path(QStringLiteral("/temp/9.tem"))); }, 20000));
    EXPECT_TRUE(copy.loaded());
    EXPECT_EQ(third.state(), QProcess::Running);
    end(third);
}

// A lock file left by a run as another user, which this user may read or not
// even that.
TEST(SecondStart, FindsTheRunningProgramPastALockFileTheUserCannotOpen)
{
    for (const mode_t mode : {mode_t(0444), mode_t(0000)}) {
        SCOPED_TRACE(mode);
        const InstalledCopy copy;
        const QByteArray lock = QFile::encodeName(copy.path(QStringLiteral("/kerrowin.lock")));
        QFile(QString::fromUtf8(lock)).open(QIODevice::WriteOnly);
        ASSERT_EQ(::chown(lock.constData(), geteuid(), -1), 0);
        ASSERT_EQ(::chmod(lock.constData(), mode), 0);
        QProcess first;
        expectASecondStartLeavesTheAnswers(copy, first);
        end(first);
    }
}

// The socket's name and a lock file left readable are open to every user of
// the machine. Where a process of another user (the test's own, root) holds
// either, the start says so, and touches no file: no answer, no lock file.
TEST(SecondStart, SaysWhenAnotherUserHoldsTheFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's process needs the test to run as root";
    const QString told = QStringLiteral("另一位用户正在使用这个程序文件夹，Kerrowin 没有启动。");
    const auto expectTheStartToSaySo = [&told](const InstalledCopy& copy) {
        ASSERT_TRUE(QDir().mkpath(copy.path(QStringLiteral("/temp"))));
        ASSERT_EQ(::chown(QFile::encodeName(copy.path(QStringLiteral("/temp"))).constData(),
                          programUser(), -1),
                  0);
        answerUpToStatementTen(copy);
        const std::map<std::string, std::string> before = copy.writable();

        QProcess program;
        copy.start(program, QProcess::ForwardedOutputChannel);
        QByteArray said;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                said += program.readAllStandardError();
                return QString::fromUtf8(said).contains(told);
            },
            20000))
            << said.constData();
        // The box waits for the user; nothing is written meanwhile.
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_EQ(copy.writable(), before);
        end(program);
    };
    {
        SCOPED_TRACE("the socket's name");
        const InstalledCopy copy;
        // The holder takes only the name, as one whose lock file cannot be had.
        ASSERT_TRUE(QDir().mkdir(copy.path(QStringLiteral("/kerrowin.lock"))));
        const SingleInstance holder(ProgramFolder(copy.path({})));
        ASSERT_TRUE(QDir().rmdir(copy.path(QStringLiteral("/kerrowin.lock"))));
        expectTheStartToSaySo(copy);
    }
    {
        SCOPED_TRACE("a shared lock on a lock file left readable");
        const InstalledCopy copy;
        const QByteArray lock = QFile::encodeName(copy.path(QStringLiteral("/kerrowin.lock")));
        const int held = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(::flock(held, LOCK_SH), 0);
        expectTheStartToSaySo(copy);
        ::close(held);
    }
}

// Unpacked from a GBK archive: the folder is named 程序 in GBK.
TEST(SecondStart, WorksFromAFolderWhoseNameIsNotUtf8)
{
    const InstalledCopy copy("\xb3\xcc\xd0\xf2");
    QProcess first;
    expectASecondStartLeavesTheAnswers(copy, first);
    EXPECT_TRUE(QFileInfo::exists(copy.path(QStringLiteral("/kerrowin.lock"))));
    end(first);
}
