#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mfc/CString.h"

// The CRC-32 of zlib (the one of PNG and zip).
class VCCRC32
{
public:
    // Continues crc over the bytes; start with 0.
    static std::uint32_t DataCRC32(const void* data, std::size_t size, std::uint32_t crc = 0);
    // The CRC-32 of a file's bytes, read in blocks; 0 when it cannot be read.
    static std::uint32_t FileCRC32(const CString& path);
    // The same value as FileCRC32; kept under both names its callers use.
    static std::uint32_t FileCRC32Assembly(const CString& path) { return FileCRC32(path); }
};
