#include "model/tables/GlyphFieldCalendarDate.h"

#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(GlyphFieldCalendarDate, Story::CGlyphField, 0)

namespace {
constexpr UINT kFirstSuffix = 4302;
constexpr int kSuffixCount = 31;
constexpr UINT kDescription = 2399;
} // namespace

CString GlyphFieldCalendarDate::GetDateText() const
{
    const QString number = QString::number(qint64(m_nDate) + 1);
    if (!m_bOrdinal || m_nDate < 0 || m_nDate >= kSuffixCount)
        return CString(number);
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
    const auto& o = static_cast<const GlyphFieldCalendarDate&>(other);
    return m_nDate == o.m_nDate && m_bOrdinal == o.m_bOrdinal;
}

// Schema 0: the engine field, the date as a word, the ordinal flag.
void GlyphFieldCalendarDate::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    int date = m_nDate;
    bool ordinal = m_bOrdinal;
    VCFF::SerializeAsWord(ar, date);
    VCFF::Serialize(ar, ordinal);
    m_nDate = date;
    m_bOrdinal = ordinal;
}

bool GlyphFieldCalendarDate::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    Kernel::Props::Exchange(ex, u"date", m_nDate, 0);
    Kernel::Props::Exchange(ex, u"ordinal", m_bOrdinal, false);
    return true;
}
