#include <QApplication>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "tests/support/textproblems.h"

int main(int argc, char** argv)
{
    // Widget tests run without a display unless the caller chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The fonts the main program draws with, set up as it does.
    fonts::UseOnlyTheProgramsFonts();
    QApplication app(argc, argv);
    fonts::InstallSubstitutions();
    failOnTextProblems();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
