/*
 * Walks a copy of the text with m_nPos, the start of the next item; GetNextLong takes its item
 * through GetNextString, so both advance the same position.
 */
#include "platform/common/strings/VCParseStringList.h"

#include <limits>

namespace {

constexpr const char16_t* kBlanks = u" \t";

} // namespace

VCParseStringList::VCParseStringList(const CString& text, const CString& separators)
    : m_text(text), m_separators(separators)
{
}

bool VCParseStringList::GetNextString(CString& value)
{
    if (AtEnd())
        return false;
    const int length = m_text.GetLength();
    int end = m_nPos;
    while (end < length && m_separators.Find(m_text.GetAt(end)) < 0)
        ++end;
    // For "a,,b" m_nPos goes 0, 2, 3, 5; the last is past the length of 4, which AtEnd allows for.
    CString item = m_text.Mid(m_nPos, end - m_nPos);
    // Past the separator; a trailing one leaves the list at its end.
    m_nPos = end + 1;
    value = item.Trim(kBlanks);
    return true;
}

bool VCParseStringList::GetNextLong(LONG& value)
{
    CString item;
    if (!GetNextString(item))
        return false;
    const QString& text = item.ToQString();
    if (text.isEmpty() || !(text.at(0) == u'-' || text.at(0) == u'+' || text.at(0).isDigit()))
        return false;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    // Checked in 64 bits, so a number too large is refused rather than cut by the cast.
    if (!ok || number < std::numeric_limits<LONG>::min() || number > std::numeric_limits<LONG>::max())
        return false;
    value = static_cast<LONG>(number);
    return true;
}
