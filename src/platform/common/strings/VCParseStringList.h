#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Reads the items of a list held in one string, one item at a time, such as
// a registry value "corner.png, side.png, 100, 5". Any one character of the
// separator set ends an item; spaces and tabs around an item are not part
// of it. Two separators in a row stand around an empty item, and a
// separator at the very end ends the last item (no empty item follows it).
class VCParseStringList
{
public:
    static constexpr const char16_t* DefaultSeparators = u",";

    explicit VCParseStringList(const CString& text, const CString& separators = DefaultSeparators);

    // True when every item has been read.
    bool AtEnd() const { return m_nPos >= m_text.GetLength(); }
    // The next item; false, with the value unchanged, when none is left.
    bool GetNextString(CString& value);
    // The next item as a decimal integer (a sign allowed). An item that is
    // no such number, or is out of range, is used up and answers false with
    // the value unchanged, so the items after it keep their places.
    bool GetNextLong(LONG& value);

private:
    CString m_text;
    CString m_separators;
    int m_nPos = 0;
};
