// The Flash file gate and the movie page address for any folder and movie
// path: blanks, CJK, "#&%+?", unpaired surrogates, noncharacters. The page
// always names the movie the user picked and the gate opens for nothing else
// outside the emulator's folder.
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzsupport.h"
#include "platform/flashcontrol.h"
#include "platform/shockwaveflash.h"

namespace {

QString consumeText(FuzzedDataProvider& input)
{
    const std::string units = input.ConsumeRandomLengthString(120);
    return fuzz::anyText(QByteArray(units.data(), static_cast<qsizetype>(units.size())));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quietQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString base = fuzz::scratchFolder().text();
    FlashFiles files(base + QLatin1Char('/') + consumeText(input));
    files.setMovie(base + QLatin1Char('/') + consumeText(input));
    const FlashSettings settings{input.ConsumeBool(),
                                 input.ConsumeBool(),
                                 consumeText(input),
                                 consumeText(input),
                                 consumeText(input),
                                 input.ConsumeBool(),
                                 consumeText(input),
                                 false,
                                 false};
    const QUrl other(consumeText(input));

    const QUrl page = files.pageUrl(settings);
    FUZZ_CHECK(page.isValid());
    // A folder on disk has a name of whole characters, none of them NUL.
    if (files.pagePath().isValidUtf16() && !files.pagePath().contains(QChar(0))) {
        FUZZ_CHECK(files.isPage(page));
        FUZZ_CHECK(files.allows(page));
    }
    const QString movie = files.movie();
    const QString named =
        QUrlQuery(page).queryItemValue(QStringLiteral("movie"), QUrl::FullyDecoded);
    if (movie.isEmpty()) {
        FUZZ_CHECK(named.isEmpty());
    } else if (movie.isValidUtf16()) {
        // What the page hands the emulator is the movie's own file address.
        const QUrl movieUrl(named, QUrl::StrictMode);
        FUZZ_CHECK(movieUrl.isLocalFile());
        // The bytes of the file the address names are the movie's file name.
        FUZZ_CHECK(QByteArray::fromPercentEncoding(movieUrl.path(QUrl::FullyEncoded).toLatin1()) ==
                   QFile::encodeName(movie));
        FUZZ_CHECK(files.allows(movieUrl));
    }

    // Whatever else the page asks for: only a local file that is the movie or
    // lies inside the emulator's folder.
    if (files.allows(other)) {
        FUZZ_CHECK(other.isLocalFile());
        const QString path = QDir::cleanPath(other.toLocalFile());
        const QString folder = QFileInfo(files.pagePath()).path();
        FUZZ_CHECK(path == movie || path.startsWith(folder + QLatin1Char('/')));
    }
    const QString outside = QFileInfo(files.pagePath()).path() + QStringLiteral("/../x.swf");
    FUZZ_CHECK(QDir::cleanPath(outside) == movie || !files.allows(QUrl::fromLocalFile(outside)));

    // The gate before the emulator: a file goes to it only when it begins as a movie.
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));
    const QString file = fuzz::scratchFolder().path(QStringLiteral("/config/movie.swf"));
    fuzz::writeFile(file, content);
    const QByteArray start = content.left(3);
    FUZZ_CHECK(isFlashMovieFile(file) == (start == "FWS" || start == "CWS" || start == "ZWS"));
    return 0;
}
