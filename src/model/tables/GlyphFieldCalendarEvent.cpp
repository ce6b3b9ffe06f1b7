#include "model/tables/GlyphFieldCalendarEvent.h"

#include <QHash>

#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(GlyphFieldCalendarEvent, Story::CGlyphField, 0)

namespace {
constexpr UINT kDescription = 2400;
}

CString GlyphFieldCalendarEvent::GetDescription() const
{
    return GlyphFieldText::Describe(LoadResString(kDescription));
}

size_t GlyphFieldCalendarEvent::GetHash() const
{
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
    const auto& o = static_cast<const GlyphFieldCalendarEvent&>(other);
    return m_strText == o.m_strText && m_bUserEvent == o.m_bUserEvent;
}

// Schema 0: the engine field, the text, the user-event flag.
void GlyphFieldCalendarEvent::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    CString text = m_strText;
    bool user = m_bUserEvent;
    VCFF::Serialize(ar, text);
    VCFF::Serialize(ar, user);
    m_strText = text;
    m_bUserEvent = user;
}

bool GlyphFieldCalendarEvent::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    Kernel::Props::Exchange(ex, u"text", m_strText);
    Kernel::Props::Exchange(ex, u"userEvent", m_bUserEvent, false);
    return true;
}
