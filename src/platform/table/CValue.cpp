/*
 * Builds values of a given kind and compares them by kind first, then by the one member that kind
 * uses.
 */
#include "platform/table/CValue.h"

namespace Table {

CValue CValue::Number(double number)
{
    CValue value;
    value.m_kind = Kind::Number;
    value.m_number = number;
    return value;
}

CValue CValue::String(const CString& text)
{
    CValue value;
    value.m_kind = Kind::String;
    value.m_text = text;
    return value;
}

CValue CValue::Error(const CString& code)
{
    CValue value;
    value.m_kind = Kind::Error;
    value.m_text = code;
    return value;
}

bool CValue::operator==(const CValue& other) const
{
    if (m_kind != other.m_kind)
        return false;
    if (m_kind == Kind::Number)
        return m_number == other.m_number;
    // Empty values have no text, so two of them are equal.
    return m_text == other.m_text;
}

} // namespace Table
