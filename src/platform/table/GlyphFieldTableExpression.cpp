#include "platform/table/GlyphFieldTableExpression.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/table/CExpression.h"

namespace Table {

IMPLEMENT_SERIAL(GlyphFieldTableExpression, Story::CGlyphField, 0)

namespace {

// A format from its stored parts; false when they cannot be one.
bool MakeFormat(const CString& pattern, int places, int secondPlaces, CTableFormat& format)
{
    if (places < CTableFormat::kAutoPlaces || places > CTableFormat::kMaxPlaces ||
        secondPlaces < CTableFormat::kAutoPlaces || secondPlaces > CTableFormat::kMaxPlaces)
        return false;
    format = CTableFormat(pattern);
    format.SetPlaces(places, secondPlaces);
    return true;
}

} // namespace

size_t GlyphFieldTableExpression::GetHash() const
{
    return qHash(m_strText.ToQString());
}

Kernel::CPtr<Story::CGlyph> GlyphFieldTableExpression::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldTableExpression(*this));
}

void GlyphFieldTableExpression::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, m_strShown);
}

bool GlyphFieldTableExpression::IsEqual(const Story::CGlyph& other) const
{
    const auto& o = static_cast<const GlyphFieldTableExpression&>(other);
    return m_strText == o.m_strText && m_format == o.m_format && m_strShown == o.m_strShown;
}

// Schema 0: the engine field, the formula, the format's pattern and its two
// place counts, then the text shown.
void GlyphFieldTableExpression::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strText << m_format.GetPattern() << LONG(m_format.GetDecimalPlaces())
           << LONG(m_format.GetSecondPlaces()) << m_strShown;
        return;
    }
    CString text, pattern, shown;
    LONG places = 0, secondPlaces = 0;
    ar >> text >> pattern >> places >> secondPlaces >> shown;
    CTableFormat format;
    if (!CExpression::IsExpression(text) || !MakeFormat(pattern, int(places), int(secondPlaces), format))
        throw CArchiveException(CArchiveException::badIndex);
    m_strText = text;
    m_format = format;
    m_strShown = shown;
}

bool GlyphFieldTableExpression::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    CString text = m_strText, pattern = m_format.GetPattern(), shown = m_strShown;
    int places = m_format.GetDecimalPlaces(), secondPlaces = m_format.GetSecondPlaces();
    CTableFormat format;
    if (!Kernel::Props::Exchange(ex, CString(u"Formula"), text) ||
        !Kernel::Props::Exchange(ex, CString(u"NumberFormat"), pattern) ||
        !Kernel::Props::Exchange(ex, CString(u"DecimalPlaces"), places, 0) ||
        !Kernel::Props::Exchange(ex, CString(u"SecondPlaces"), secondPlaces, 0) ||
        !Kernel::Props::Exchange(ex, CString(u"Shown"), shown) || !CExpression::IsExpression(text) ||
        !MakeFormat(pattern, places, secondPlaces, format))
        return false;
    m_strText = text;
    m_format = format;
    m_strShown = shown;
    return true;
}

} // namespace Table
