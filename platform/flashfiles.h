#pragma once

#include <QString>
#include <QUrl>

struct FlashSettings;

// The files the page inside a Flash control may read: the page itself, the
// emulator's files in the folder beside it, and the one movie being shown.
// Every other file and every remote address is refused, so a movie's scripts
// reach nothing the user did not pick.
class FlashFiles {
public:
    explicit FlashFiles(const QString& emulatorFolder);

    const QString& pagePath() const { return pagePath_; }
    const QString& movie() const { return movie_; }
    // The movie now shown; an empty path for none.
    void setMovie(const QString& path);

    bool allows(const QUrl& url) const;
    bool isPage(const QUrl& url) const;
    // The page showing the current movie as the settings say, with no
    // request to play or stop yet.
    QUrl pageUrl(const FlashSettings& settings) const;

private:
    QString folder_;
    QString pagePath_;
    QString movie_;
};

// Whether the file is a regular file that can be read and begins as every
// Flash movie does: "FWS", or "CWS" and "ZWS" for the compressed kinds.
// Nothing else goes near the emulator.
bool isFlashMovieFile(const QString& path);
