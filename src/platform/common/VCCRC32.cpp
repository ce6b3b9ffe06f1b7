/*
 * Computes zlib checksums of memory and files, the file version carrying its running value from
 * block to block.
 */
#include "platform/common/VCCRC32.h"

#include <limits>

#include <QFile>

#include <zlib.h>

std::uint32_t VCCRC32::DataCRC32(const void* data, std::size_t size, std::uint32_t crc)
{
    const Bytef* bytes = static_cast<const Bytef*>(data);
    uLong value = crc;
    while (size > 0)
    {
        // zlib takes the length as a uInt, so larger data goes in pieces: with a 32-bit uInt, 5
        // GiB takes two, 4294967295 and then 1073741825 bytes.
        const uInt block = static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
        value = crc32(value, bytes, block);
        bytes += block;
        size -= block;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t VCCRC32::FileCRC32(const CString& path)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::uint32_t crc = 0;
    char buffer[65536];
    for (;;)
    {
        const qint64 read = file.read(buffer, sizeof buffer);
        // A failed read drops the partial sum; an empty file also gives 0.
        if (read < 0)
            return 0;
        if (read == 0)
            break;
        crc = DataCRC32(buffer, static_cast<std::size_t>(read), crc);
    }
    return crc;
}
