/*
 * Reads and writes the page number settings as named properties, and maps number format types to
 * and from their names. ExchangeProperties splits the two directions: storing writes the fields
 * directly, while reading goes through Attributes::ReadWhole around ExchangeValues. The free
 * functions below share one name table, so stored names and lookups agree.
 */
#include "document/PageNumberFormat.h"

#include <span>

#include "model/EnumNameProperty.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/story/atts/NumberFormatNames.h"

IMPLEMENT_DYNCREATE(PageNumberFormat, VCObject)

bool PageNumberFormat::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring())
        return ExchangeValues(ex);
    // The lambda must fill the object it is handed rather than this, since ReadWhole decides which
    // instance that is.
    return Attributes::ReadWhole(*this, false, [&](PageNumberFormat& read) { return read.ExchangeValues(ex); });
}

bool PageNumberFormat::ExchangeValues(PropertyExchange& ex)
{
    namespace Props = Kernel::Props;
    if (ex.IsStoring())
        WriteNumberFormatTypeProperty(ex.GetNode(), u"Format", m_nFormat, 0);
    else
        ReadNumberFormatTypeProperty(ex.GetNode(), u"Format", m_nFormat, 0);
    // The chain stops at the first exchange that fails, and the later fields are then not
    // exchanged.
    return Props::Exchange(ex, u"First", m_nFirst, 1) &&
           Props::Exchange(ex, u"Continue", m_bContinue, true) && Props::Exchange(ex, u"Pad", m_bPad, false) &&
           Props::Exchange(ex, u"PadDigits", m_nPadDigits, 1);
}

namespace {

constexpr std::span<const Kernel::EnumName> kTypeNames = Kernel::EnumTraits<Story::NumberFormat::Type>::c_names;

} // namespace

CString GetNumberFormatTypeName(int type)
{
    return Kernel::GetEnumName(kTypeNames, type);
}

bool GetNumberFormatTypeFromName(const CString& name, int& type)
{
    return FindEnumValue(kTypeNames, name, type);
}

void WriteNumberFormatTypeProperty(IClassProperty* node, const char16_t* key, int type, int def)
{
    CP_PutEnum(node, key, type, def, kTypeNames);
}

bool ReadNumberFormatTypeProperty(IClassProperty* node, const char16_t* key, int& type, int def)
{
    return ReadKnownEnumProperty(node, key, type, def, kTypeNames);
}
