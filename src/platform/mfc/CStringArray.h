#pragma once

#include "platform/mfc/CArray.h"
#include "platform/mfc/CString.h"

// Serialize stores the count, then each string; a failed load leaves the
// array as it was.
class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_SERIAL(CStringArray)

public:
    CStringArray() = default;
};
