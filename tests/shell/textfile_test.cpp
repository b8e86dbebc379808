/*
 * Tests TextFile, which reads a UTF-8 file of bracketed sections and gives each section's lines as
 * paragraphs. WrittenTextFile writes exact bytes into a temporary folder that lasts as long as it
 * does. The cases fix how lines become paragraphs: blanks are kept, empty lines inside a section
 * are kept, empty lines ending a section are dropped, and CR LF and a leading byte order mark are
 * accepted. Each fault is reported once, where CaughtTextProblems can catch it, and the texts
 * asked for come back empty, padded or cut to the count asked.
 */
#include "shell/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/textproblems.h"

namespace {

// A text file written byte for byte as a test gives it.
class WrittenTextFile {
public:
    // folder_ is declared before path_ and so is built first, which path_ needs because it is made
    // from folder_.
    explicit WrittenTextFile(const QByteArray& bytes) : path_(folder_.filePath("texts.txt"))
    {
        // The QFile closes when the constructor ends, so the bytes are on disk before any TextFile
        // opens the path.
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const QString& path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
};

TEST(TextFile, EveryParagraphComesOutExactlyAsWritten)
{
    // Empty lines between paragraphs count as paragraphs, but empty lines before the next section
    // only separate it. So section a of "\n\nfirst\n\n\nsecond\n\n\n" has five paragraphs, the
    // last being "second".
    const struct {
        const char* what;
        QByteArray bytes;
        const char* key;
        QStringList paragraphs;
    } cases[] = {
        {"blanks at either end, ideographic and private-use indentation",
         "[k]\n    four\n\xE3\x80\x80\xE3\x80\x80two ideographic\n\xEE\x97\xA5\xEE\x97\xA5two "
         "wide\ntrailing  \n",
         "k",
         {"    four", QStringLiteral(u"\u3000\u3000two ideographic"),
          QStringLiteral(u"\uE5E5\uE5E5two wide"), "trailing  "}},
        {"empty paragraphs inside a section, while empty lines closing it only set it off",
         "[a]\n\nfirst\n\n\nsecond\n\n\n[b]\nx\n",
         "a",
         {"", "first", "", "", "second"}},
        {"a line of blanks is a paragraph", "[a]\n   \n\n[b]\n", "a", {"   "}},
        {"the last line without a line feed", "[a]\nx\n[b]\nlast", "b", {"last"}},
        {"a section with nothing in it", "[a]\n\n[b]\nx\n", "a", {}},
        {"a key with blanks", "[question 1]\nq\n", "question 1", {"q"}},
        {"CR LF line breaks", "[a]\r\none \r\n\r\ntwo\r\n", "a", {"one ", "", "two"}},
        {"a byte order mark first", "\xEF\xBB\xBF[a]\nx\n", "a", {"x"}},
        {"empty lines before the first section", "\n\n[a]\nx\n", "a", {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WrittenTextFile written(c.bytes);
        const TextFile file(written.path());
        EXPECT_EQ(file.paragraphs(QString::fromLatin1(c.key)), c.paragraphs);
    }
}

TEST(TextFile, ASectionAskedForByNumberGivesThatMany)
{
    const WrittenTextFile written("[one]\nonly\n[three]\nx\ny\nz\n");
    const TextFile file(written.path());
    // The count of three matches section three exactly, so nothing is cut or padded.
    EXPECT_EQ(file.paragraphs("three", 3), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(file.paragraph("one"), QStringLiteral("only"));
}

// Each fault is told once, naming the file and what is wrong, and the texts
// asked for come out empty or cut to what was asked.
TEST(TextFile, FaultsAreToldAndGiveEmptyTexts)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList (*ask)(const TextFile&);
        QStringList paragraphs;
        const char* complaint;
    } cases[] = {
        {"a missing section",
         "[a]\nx\n",
         [](const TextFile& f) { return f.paragraphs("b"); },
         {},
         "has no section [b]"},
        {"a missing single paragraph",
         "[a]\nx\n",
         [](const TextFile& f) { return QStringList{f.paragraph("b")}; },
         {""},
         "has no section [b]"},
        {"too few paragraphs",
         "[a]\nx\ny\n",
         [](const TextFile& f) { return f.paragraphs("a", 3); },
         {"x", "y", ""},
         "has 2 paragraphs in section [a], not 3"},
        {"too many paragraphs for one",
         "[a]\nx\ny\n",
         [](const TextFile& f) { return QStringList{f.paragraph("a")}; },
         {"x"},
         "has 2 paragraphs in section [a], not 1"},
        {"text before the first section",
         "lost\n[a]\nx\n",
         [](const TextFile& f) { return f.paragraphs("a"); },
         {"x"},
         "has text outside any section at line 1"},
        {"a repeated section: the first counts",
         "[a]\nx\n[a]\ny\n",
         [](const TextFile& f) { return f.paragraphs("a"); },
         {"x"},
         "repeats section [a] at line 3"},
        {"bytes that are not UTF-8",
         "[a]\nx\xFF\n",
         [](const TextFile& f) { return f.paragraphs("a"); },
         {QStringLiteral(u"x\uFFFD")},
         "is not UTF-8 throughout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WrittenTextFile written(c.bytes);
        // The catcher is made before the TextFile, because some faults are found while the file is
        // being read.
        CaughtTextProblems problems;
        const TextFile file(written.path());
        EXPECT_EQ(c.ask(file), c.paragraphs);
        ASSERT_EQ(problems.messages.size(), 1) << problems.messages.join('\n').toStdString();
        EXPECT_TRUE(problems.messages[0].contains(written.path()));
        EXPECT_TRUE(problems.messages[0].contains(QString::fromUtf8(c.complaint)))
            << problems.messages[0].toStdString();
    }
}

TEST(TextFile, AnArticleIsItsLinesJoinedWithCrLf)
{
    const WrittenTextFile written("[note]\nnot this\n\n[article]\n  heading \n\nline\n\n\n");
    // The empty lines at the end are dropped and the rest joined with CR LF, with each line's own
    // blanks kept.
    EXPECT_EQ(TextFile::article(written.path()), QStringLiteral("  heading \r\n\r\nline"));
}

TEST(TextFile, AMissingFileIsToldAndHasNoSections)
{
    CaughtTextProblems problems;
    const TextFile file(QStringLiteral(":/texts/nowhere/missing.txt"));
    EXPECT_EQ(file.paragraphs("a"), QStringList());
    // A missing file gives two messages, one for the failed read and one for the section asked
    // for.
    EXPECT_EQ(problems.messages,
              (QStringList{"The text file :/texts/nowhere/missing.txt cannot be read",
                           "The text file :/texts/nowhere/missing.txt has no section [a]"}));
}

} // namespace
