/*
 * Makes the day number a calendar cell shows and keeps the field behind it. One attribute table
 * describes the date and the ordinal flag, and comparison, archive and property exchange all go
 * through it. The shown text is not stored: ExpandResult makes it anew from the two values.
 */
#include "model/tables/GlyphFieldCalendarDate.h"

#include "model/tables/CalendarFieldRows.h"
#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(GlyphFieldCalendarDate, Story::CGlyphField, 0)

const AttributeTable<GlyphFieldCalendarDate>& GlyphFieldCalendarDate::GetAttributeTable()
{
    using namespace Attr;
    using namespace CalendarFieldRows;
    using Self = GlyphFieldCalendarDate;
    // Built on the first call and then shared by all fields of the class.
    static const AttributeTable<Self> table(RUNTIME_CLASS(GlyphFieldCalendarDate), nullptr,
        Field(&Self::m_nDate, u"date", WordNumber{}, 0, Stored),
        Field(&Self::m_bOrdinal, u"ordinal", OnOff{}, false, Stored));
    return table;
}

namespace {
constexpr UINT kFirstSuffix = 4302;
constexpr int kSuffixCount = 31;
constexpr UINT kDescription = 2399;
} // namespace

CString GlyphFieldCalendarDate::GetDateText() const
{
    // The date counts from 0, so 0 shows 1 and 30 shows 31. Widening before the addition keeps the
    // largest int from overflowing.
    const QString number = QString::number(qint64(m_nDate) + 1);
    if (!m_bOrdinal || m_nDate < 0 || m_nDate >= kSuffixCount)
        return CString(number);
    // The suffix strings have consecutive ids, one per day: date 2 shows 3 followed by string
    // 4304.
    return CString(number + LoadResString(kFirstSuffix + UINT(m_nDate)).ToQString());
}

CString GlyphFieldCalendarDate::GetDescription() const
{
    return GlyphFieldText::Describe(LoadResString(kDescription));
}

Kernel::CPtr<Story::CGlyph> GlyphFieldCalendarDate::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldCalendarDate(*this));
}

void GlyphFieldCalendarDate::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, GetDateText());
}

bool GlyphFieldCalendarDate::IsEqual(const Story::CGlyph& other) const
{
    // The cast is unchecked, so other must already be known to be a calendar date field.
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const GlyphFieldCalendarDate&>(other));
}

// Schema 0: the engine field, the date as a word, the ordinal flag; a read
// cut short leaves the field as it was.
void GlyphFieldCalendarDate::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool GlyphFieldCalendarDate::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
