#pragma once

#include <initializer_list>
#include <memory>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "platform/commondialog.h"
#include "platform/control.h"
#include "platform/image.h"
#include "tests/companions/scripteddialog.h"
#include "tests/support/clicks.h"

// What the tests of both companion bars do around their bar: make it with an
// open-file dialog that answers from a script, click its image buttons, open
// a file through its open button, and tell which picture holder a button's
// look was copied from.
template <class Bar> class BarFixture : public testing::Test {
protected:
    // A new dialog for a new bar; `dialog` is the one to script from now on.
    std::unique_ptr<CommonDialog> scriptedDialog()
    {
        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        return scripted;
    }

    // Replaces the bar with `made` and shows it, as a program start does.
    void show(std::unique_ptr<Bar> made)
    {
        bar = std::move(made);
        bar->Show();
    }

    // The dialog answers with `answer`, a path or an empty text for a cancel.
    void open(const QString& answer)
    {
        dialog->answers << answer;
        click(bar->openm);
    }

    // The name of the holder whose picture the button shows.
    static QString holderShown(const Image& button, std::initializer_list<const Image*> holders)
    {
        const QImage shown = button.Picture().toImage();
        for (const Image* holder : holders) {
            if (holder->Picture().toImage() == shown)
                return holder->objectName();
        }
        return QStringLiteral("(none)");
    }

    ScriptedDialog* dialog = nullptr;
    std::unique_ptr<Bar> bar;
};
