#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

// The size of a text in the Chinese code page the designs counted their texts
// in; a character that code page cannot hold fails the calling test.
inline int gbkBytes(const QString& text)
{
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(text);
    EXPECT_FALSE(gbk.hasError());
    return static_cast<int>(bytes.size());
}
