#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"

// Export names come from the pictures' checksums: each becomes "photo"
// and the image's position, so the text does not hang on the codec.
inline QByteArray WithPlainNames(QByteArray text, const CGalleryObject& set)
{
    for (const CGalleryImage* image : set.GetImagesInOrder())
        text.replace(image->GetExportName().ToQString().toUtf8(), "photo" + QByteArray::number(image->GetPosition()));
    return text;
}

// Where the golden text of that name is kept.
inline QString GoldenTextPath(const char* name)
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    return QString::fromLocal8Bit(data ? data : "tests/data") + QStringLiteral("/gallery/golden/") + QString::fromUtf8(name);
}

// The whole file against tests/data/gallery/golden/<name>. With
// TESSARY_WRITE_GOLDEN set the file is written instead, to be read
// through before it is kept.
inline void ExpectGoldenText(const QByteArray& actual, const char* name)
{
    const QString path = GoldenTextPath(name);
    if (std::getenv("TESSARY_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(actual, golden.readAll()) << name;
}

