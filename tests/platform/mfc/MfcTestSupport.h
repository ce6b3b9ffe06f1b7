#pragma once

#include <ostream>

#include "platform/mfc/CString.h"

// Lets test failures show strings as text.
inline void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << s.ToUtf8().constData() << '"';
}
