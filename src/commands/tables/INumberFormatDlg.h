#pragma once

#include "platform/mfc/CString.h"

// The custom number-format dialog ("NumberFormatRequest"): a pattern in,
// the pattern the user chose out.
class INumberFormatDlg
{
public:
    virtual ~INumberFormatDlg() = default;

    // True for OK; the pattern shown first, at most limit characters kept.
    virtual bool Run(const CString& pattern, int limit) = 0;
    // Empty: no format.
    virtual CString GetFormat() const = 0;
};
