/*
 * Gives the fuzz targets their shared helpers: one scratch program folder in a temporary
 * directory, made on first use with a config subfolder and kept until the process ends; whole-file
 * writes that abort the run on any failure; byte-to-text conversion; and a single offscreen GUI
 * application.
 */
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzz {

const ProgramFolder& scratchFolder()
{
    // Both statics are built on the first call only, so every input of a run reuses the same
    // directory, and config/ exists before the folder is handed out.
    static QTemporaryDir dir;
    static const ProgramFolder folder = [] {
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        return ProgramFolder(dir.path());
    }();
    return folder;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString anyText(const QByteArray& units)
{
    QString text;
    // Bytes pair little-endian: 0x41 0x00 gives U+0041. A trailing odd byte is dropped, so five
    // bytes make two units.
    for (qsizetype i = 0; i + 1 < units.size(); i += 2)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(units[i]) |
                                            static_cast<unsigned char>(units[i + 1]) << 8));
    return text;
}

void startGuiApplication()
{
    // The platform must be chosen before the application object is built, and argc and argv are
    // static because QGuiApplication needs them to stay valid for its lifetime.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void quietQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace fuzz
