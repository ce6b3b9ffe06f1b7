/*
 * Keeps typed property values in a map by id; setting an id again replaces its type, number and
 * text together, so nothing stale remains.
 */
#include "platform/common/properties/VCPropertySection.h"

const VCPropertyValue* VCPropertySection::Get(std::uint32_t id) const
{
    const auto found = m_Values.find(id);
    return found == m_Values.end() ? nullptr : &found->second;
}

void VCPropertySection::Set(std::uint32_t id, std::int64_t number, std::uint16_t type)
{
    VCPropertyValue& value = m_Values[id];
    value.type = type;
    // Any nonzero number becomes -1 for a boolean: 1 and 5 are both stored as -1.
    value.number = type == VT_BOOL ? (number ? -1 : 0) : number;
    value.text.clear();
}

void VCPropertySection::Set(std::uint32_t id, const QString& text, std::uint16_t type)
{
    VCPropertyValue& value = m_Values[id];
    // A type other than VT_LPWSTR is stored as VT_LPSTR.
    value.type = type == VT_LPWSTR ? VT_LPWSTR : VT_LPSTR;
    value.number = 0;
    value.text = text;
}

bool VCPropertySection::IsKnownType(std::uint16_t type)
{
    switch (type) {
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
    case VT_LPSTR:
    case VT_LPWSTR:
    case VT_FILETIME:
        return true;
    default:
        return false;
    }
}
