#include "tests/support/menuentries.h"

#include <gtest/gtest.h>

#include "shell/menutable.h"

int menuEntry(const QString& caption)
{
    const std::optional<int> entry = menu::entryCaptioned(caption);
    EXPECT_TRUE(entry) << "no menu entry " << caption.toStdString();
    return entry.value_or(-1);
}
