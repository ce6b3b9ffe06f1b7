#pragma once

#include "platform/mfc/CString.h"

// A text with its version placeholders ("%=ProductName%",
// "%=ShortCompanyName%", "%=FileVersion%", "%=DocNameLower%"...) replaced
// by this build's values; other text stays as it is.
class VCVersionString
{
public:
    explicit VCVersionString(const CString& text);

    const CString& GetString() const { return m_text; }
    operator const CString&() const { return m_text; }

private:
    CString m_text;
};
