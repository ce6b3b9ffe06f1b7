/*
 * Checks that the checksum of a block of memory, of the same block fed in two pieces and of a file
 * agree, and that a missing file gives 0.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/common/VCCRC32.h"

TEST(VCCRC32, DataAndFilesGiveZlibsValue)
{
    const QByteArray check("123456789");
    EXPECT_EQ(VCCRC32::DataCRC32(check.constData(), check.size()), 0xcbf43926u);
    // Continued over pieces, the same value.
    EXPECT_EQ(VCCRC32::DataCRC32(check.constData() + 4, 5, VCCRC32::DataCRC32(check.constData(), 4)), 0xcbf43926u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("check.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // More than one read block.
    QByteArray big(200000, 'x');
    // Ends the file with differing bytes, so losing its last block would change the value.
    big.append(check);
    file.write(big);
    file.close();
    EXPECT_EQ(VCCRC32::FileCRC32(path), VCCRC32::DataCRC32(big.constData(), big.size()));
    EXPECT_EQ(VCCRC32::FileCRC32Assembly(path), VCCRC32::FileCRC32(path));
    EXPECT_EQ(VCCRC32::FileCRC32(dir.filePath("missing.bin")), 0u);
}
