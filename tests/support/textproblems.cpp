/*
 * Routes Qt messages of the text-file category to the living CaughtTextProblems, or else to a test
 * failure, and passes every other message to the handler it replaced.
 */
#include "tests/support/textproblems.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include "shell/textfile.h"

namespace {

QtMessageHandler otherMessages = nullptr;
CaughtTextProblems* catcher = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, textFileProblems().categoryName()) == 0) {
        if (catcher)
            catcher->messages << message;
        else
            ADD_FAILURE() << message.toStdString();
        return;
    }
    if (otherMessages)
        otherMessages(type, context, message);
}

} // namespace

void failOnTextProblems()
{
    otherMessages = qInstallMessageHandler(handleMessage);
}

CaughtTextProblems::CaughtTextProblems()
{
    // Only one catcher is held at a time; a newer one replaces it, and destroying either one
    // clears it.
    catcher = this;
}

CaughtTextProblems::~CaughtTextProblems()
{
    catcher = nullptr;
}
