#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/textproblems.h"

namespace {

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says it cannot raise a window or grab the mouse each
// time the program asks; in a run of thousands of clicks that buries the rest.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (qtMessages)
        qtMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    // Widget tests run without a display unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fonts the main program draws with, set up as it does.
    fonts::UseOnlyTheProgramsFonts();
    QApplication app(argc, argv);
    fonts::InstallSubstitutions();
    qtMessages = qInstallMessageHandler(dropOffscreenNotices);
    failOnTextProblems();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
