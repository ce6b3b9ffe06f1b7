#pragma once

#include <cstdint>

#include "platform/mfc/CString.h"

// A size as the desktop shell shows it in kilobytes: the bytes rounded up
// to whole kilobytes (1,024 bytes), grouped by the program's locale, then
// " KB" ("1 KB" for 1 byte, "0 KB" for none). At most bufferLength - 1
// characters, as a buffer of that length would hold; 0 gives nothing.
CString StrFormatKBSizeW(std::uint64_t bytes, int bufferLength = 32);
