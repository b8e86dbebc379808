#include "platform/appsetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "platform/fonts.h"

namespace {

// Qt's widgets keep state of their own in the user's settings (the open
// dialog its history and the folders of the files opened), and our programs
// keep no files or settings. Those settings are the user's native and INI
// files; they now lie under a device file, where no folder, lock, temporary
// or settings file can be made, so every write fails before the disk is
// touched, and nothing is read.
void keepNoSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

void translateQtIntoChinese()
{
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace

void SetUpApplication()
{
    fonts::InstallSubstitutions();
    translateQtIntoChinese();
    keepNoSettings();
}
