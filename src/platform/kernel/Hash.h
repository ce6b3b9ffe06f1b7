#pragma once

#include <cstdint>

#include "platform/mfc/CString.h"

namespace Kernel {

// A string hash that is the same on every run and machine (32-bit FNV-1a over
// the UTF-16 code units, low byte first), for values written into published
// pages. Never qHash, which Qt seeds per process.
std::uint32_t GetHash(const CString& text);

} // namespace Kernel
