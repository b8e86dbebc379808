/*
 * Pins every personality text to its exact content. Helpers turn each builder's output into one
 * string. The first test checks that building every text raises no text problems. The second
 * compares each string's length and SHA-256 against a table of expected figures. Question lists
 * and multi-paragraph descriptions are joined with single newlines before they are measured, so a
 * change in order, count or joining alters the fingerprint as well.
 */
#include "personality/fbase_texts.h"
#include "personality/fout_texts.h"
#include "personality/ftest_texts.h"

#include <functional>

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "tests/support/printers.h"
#include "tests/support/textproblems.h"

namespace {

QString joined(const QStringList& paragraphs)
{
    // A newline goes between items and none at the end, so an empty list gives an empty string and
    // a single item gives itself.
    return paragraphs.join(QLatin1Char('\n'));
}

QString ftestQuestions()
{
    QStringList questions;
    // Questions are numbered from 1 up to and including QuestionCount.
    for (int n = 1; n <= ftest_texts::QuestionCount; ++n)
        questions << ftest_texts::question(n);
    return joined(questions);
}

// Each question followed by its five options.
QString foutQuestions()
{
    QStringList lines;
    for (int n = 1; n <= fout_texts::QuestionCount; ++n) {
        const fout_texts::Question& question = fout_texts::question(n);
        lines << question.text;
        for (const QString& option : question.options)
            lines << option;
    }
    return joined(lines);
}

QString sha256(const QString& text)
{
    // toHex gives the 32-byte digest as 64 lowercase hex characters, matching the table's strings.
    // Hashing the UTF-8 bytes makes any changed code point show.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Every text the personality builders give, pinned to the character by its
// length and hash, blanks and indentation included: an unintended change of
// a text file, down to one trailing blank, fails here. After an intended edit
// the failure message gives the row's new figures.
TEST(PersonalityTexts, EveryTextTheBuildersAskForIsInItsFile)
{
    CaughtTextProblems problems;
    // The results are thrown away: only the problems each builder reports while building count
    // here.
    fbase_texts::article();
    ftestQuestions();
    ftest_texts::note();
    foutQuestions();
    // Descriptions are built for types 1 to 5, the same five the fingerprint table checks.
    for (int type = 1; type <= 5; ++type)
        fout_texts::description(type);
    fout_texts::undecided();
    EXPECT_EQ(problems.messages, QStringList());
}

struct Fingerprint {
    const char* text;
    std::function<QString()> build;
    // Counted in UTF-16 code units, as QString::size counts them.
    qsizetype length;
    const char* sha256;
};

TEST(PersonalityTexts, ComeOutExactlyAsWritten)
{
    const Fingerprint rows[] = {
        {"fbase article", fbase_texts::article, 3424,
         "7a9543b001404944b4f4d5a63bf109a177ecdcdf7e501065e4efe1ccfaccc2ff"},
        {"ftest questions", ftestQuestions, 546,
         "b26486dc048c9931bceb569d3f999d308792a1995981112e26fe2c2ca4eedad3"},
        {"ftest note", ftest_texts::note, 290,
         "f5684e0b9f3e77a24f02a08b56ce83ed58a78ab93894d89effe68b7e938c34b2"},
        {"fout questions and options", foutQuestions, 1121,
         "ee956b0a61695ba32181ff7840db65691ece24c42d30cae43e762a9409eff6cb"},
        {"fout description 1", [] { return joined(fout_texts::description(1)); }, 198,
         "493540449b0af3642aa5e2a11816fd45b93004e8a24e7ad10868c1a5a42d553a"},
        {"fout description 2", [] { return joined(fout_texts::description(2)); }, 175,
         "635b6f08decb2d6967ed80a7c9227d790128f8dab1bce0585946f00b5f065a9e"},
        {"fout description 3", [] { return joined(fout_texts::description(3)); }, 158,
         "12d075954972ba2fa7e7f5a599e75a587949bcd7ea7ad9e38244bfb8c9cda4a5"},
        {"fout description 4", [] { return joined(fout_texts::description(4)); }, 246,
         "4c90773cbe0633cfdc83db4b909d41e24c8b93e3e454acca3b0c75bccbb6339c"},
        {"fout description 5", [] { return joined(fout_texts::description(5)); }, 243,
         "f2c7b185cbe631ac55cc258e57f38f7b226ae3f336f087b9f3b079271389613e"},
        {"fout undecided", fout_texts::undecided, 119,
         "2532a5b1452ff41fb31d038b94fa70a4404abf368893f7bdb3db7d45babac14a"},
    };
    for (const Fingerprint& row : rows) {
        // Names the row in any failure, since the two checks below would otherwise read alike for
        // every row.
        SCOPED_TRACE(row.text);
        const QString text = row.build();
        EXPECT_EQ(text.size(), row.length);
        EXPECT_EQ(sha256(text), QString::fromLatin1(row.sha256));
    }
}

} // namespace
