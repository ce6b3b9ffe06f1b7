#pragma once

#include "platform/mfc/CString.h"

class NameValueList;

// How the carts' field and column names are made, and the one rule most
// of their fields share: an empty value is not written.
class ECommFieldNames
{
public:
    // The format ("on%d") with the number in place of "%d".
    static CString Numbered(const char16_t* format, int number);
    static void SetWhenNotEmpty(NameValueList& values, const CString& name, const CString& value);
};
