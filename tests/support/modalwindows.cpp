/*
 * Polls every 10 ms for an active modal widget and hands the first one found to the action, or
 * fails the test once the timeout has passed.
 */
#include "tests/support/modalwindows.h"

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

void whenModalShown(const std::function<void(QWidget*)>& action, int timeoutMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, action, timeoutMs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, so a poll from the action's own nested loop cannot
            // take the same window twice.
            poll->deleteLater();
            poll->stop();
            if (action)
                action(modal);
            else
                modal->hide();
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal window appeared";
        }
    });
    poll->start(10);
}
