/*
 * Shows the text of one event in a calendar cell as a field. The text goes to the expander just as
 * it is held, whatever the user-event flag says. Both values are described in one attribute table,
 * which equality, archive and property exchange share.
 */
#include "model/tables/GlyphFieldCalendarEvent.h"

#include <QHash>

#include "model/tables/CalendarFieldRows.h"
#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(GlyphFieldCalendarEvent, Story::CGlyphField, 0)

const AttributeTable<GlyphFieldCalendarEvent>& GlyphFieldCalendarEvent::GetAttributeTable()
{
    using namespace Attr;
    using namespace CalendarFieldRows;
    using Self = GlyphFieldCalendarEvent;
    static const AttributeTable<Self> table(RUNTIME_CLASS(GlyphFieldCalendarEvent), nullptr,
        Field(&Self::m_strText, u"text", Text{}, CString(), Stored),
        Field(&Self::m_bUserEvent, u"userEvent", OnOff{}, false, Stored));
    return table;
}

namespace {
constexpr UINT kDescription = 2400;
}

CString GlyphFieldCalendarEvent::GetDescription() const
{
    return GlyphFieldText::Describe(LoadResString(kDescription));
}

size_t GlyphFieldCalendarEvent::GetHash() const
{
    // Hashes the text alone: two fields with the same text but different flags share a hash, and
    // IsEqual has to tell them apart.
    return qHash(m_strText.ToQString());
}

Kernel::CPtr<Story::CGlyph> GlyphFieldCalendarEvent::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldCalendarEvent(*this));
}

void GlyphFieldCalendarEvent::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, m_strText);
}

bool GlyphFieldCalendarEvent::IsEqual(const Story::CGlyph& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const GlyphFieldCalendarEvent&>(other));
}

// Schema 0: the engine field, the text, the user-event flag; a read cut
// short leaves the field as it was.
void GlyphFieldCalendarEvent::Serialize(CArchive& ar)
{
    // Reading and writing run through the same three calls, so their order is the file format and
    // cannot change within schema 0.
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool GlyphFieldCalendarEvent::ExchangeProperties(PropertyExchange& ex)
{
    // A refusal by the engine field ends the exchange before the text and flag are touched.
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
