#include "model/text/fields/GlyphFieldDateTime.h"

#include <QLocale>

#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"

IMPLEMENT_SERIAL(GlyphFieldDateTime, Story::CGlyphField, 0)

namespace {
constexpr UINT IDS_DATE_MODIFIED = 2401;
}

CString GlyphFieldDateTime::FormatDateTime(int code, const std::optional<QDateTime>& time)
{
    return Story::FieldDateTime::Format(code, time.value_or(QDateTime::currentDateTime()), QLocale());
}

CString GlyphFieldDateTime::GetText() const
{
    return FormatDateTime(m_nFormat);
}

CString GlyphFieldDateTime::GetDescription() const
{
    return GlyphFieldText::Describe(LoadResString(IDS_DATE_MODIFIED));
}

Kernel::CPtr<Story::CGlyph> GlyphFieldDateTime::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldDateTime(*this));
}

void GlyphFieldDateTime::ExpandResult(Story::CFieldExpander& expander)
{
    // The expander's clock and locale, so a layout shows one time throughout.
    ExpandTempString(expander,
                     Story::FieldDateTime::Format(m_nFormat, expander.GetCurrentDateTime(), expander.GetLocale()));
}

bool GlyphFieldDateTime::IsEqual(const Story::CGlyph& other) const
{
    return m_nFormat == static_cast<const GlyphFieldDateTime&>(other).m_nFormat;
}

// Schema 0: the engine field, then the format as a word.
void GlyphFieldDateTime::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    VCFF::SerializeAsWord(ar, m_nFormat);
}

bool GlyphFieldDateTime::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    // A stream without the key reads as code 0, not as the default of a new
    // field.
    int format = ex.IsLoading() ? 0 : m_nFormat;
    if (!Kernel::Props::Exchange(ex, CString(u"format"), format, 0))
        return false;
    m_nFormat = format;
    return true;
}
