#include "model/text/fields/GlyphFieldDateTime.h"

#include <QLocale>

#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"

IMPLEMENT_SERIAL(GlyphFieldDateTime, Story::CGlyphField, 0)

namespace {
constexpr UINT IDS_DATE_MODIFIED = 2401;

// The format code, a word in the archive. The property form leaves out
// code 0, and a form without the key reads as code 0, not as the default of
// a new field.
struct FormatCode : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        int format = ex.IsLoading() ? 0 : value;
        if (!Kernel::Props::Exchange(ex, CString(key), format, 0))
            return false;
        value = format;
        return true;
    }
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
    int Other(const int& def, int seed) const { return def + 1 + seed % 9; }
};
} // namespace

const AttributeTable<GlyphFieldDateTime>& GlyphFieldDateTime::GetAttributeTable()
{
    static const AttributeTable<GlyphFieldDateTime> table(
        RUNTIME_CLASS(GlyphFieldDateTime), nullptr,
        Attr::Field(&GlyphFieldDateTime::m_nFormat, u"format", FormatCode{}, int(kDefaultFormat), Attr::Stored));
    return table;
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
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const GlyphFieldDateTime&>(other));
}

// Schema 0: the engine field, then the format as a word.
void GlyphFieldDateTime::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool GlyphFieldDateTime::ExchangeProperties(PropertyExchange& ex)
{
    return CGlyphField::ExchangeProperties(ex) && Attributes::Exchange(GetAttributeTable(), ex, *this);
}
