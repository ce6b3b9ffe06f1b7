/*
 * Shows a value that is known by name, together with a prefix and postfix, and keeps all of it in
 * the field itself. ExpandResult shows the held value and does no lookup, so new text arrives
 * through SetValueAt, which also redirects a surrounding link when the name marks an e-mail
 * address. Name, value and surrounding texts go through one attribute table for both archives and
 * properties.
 */
#include "model/text/fields/GlyphFieldWizardString.h"

#include <QHash>

#include "model/text/fields/FieldTextRows.h"
#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"

IMPLEMENT_SERIAL(GlyphFieldWizardString, Story::CGlyphField, 0)

namespace {
constexpr int kTranslateType = 6;
}

bool GlyphFieldWizardString::IsEmail() const
{
    // Case does not matter: "[E]Office" counts as well as "[e]Office".
    return m_strName.ToQString().startsWith(QStringLiteral("[e]"), Qt::CaseInsensitive);
}

void GlyphFieldWizardString::SetValueAt(const CString& value, const Story::CLogPos& position)
{
    m_Texts.value = value;
    if (IsEmail())
        GlyphFieldText::LinkRunToValue(position, value);
}

CString GlyphFieldWizardString::GetDescription() const
{
    return GlyphFieldText::Describe(m_strName);
}

size_t GlyphFieldWizardString::GetHash() const
{
    // The name alone is enough: equal fields have equal names and so equal hashes, while fields
    // that differ just in value share a hash and are told apart by IsEqual.
    return qHash(m_strName.ToQString());
}

Kernel::CPtr<Story::CGlyph> GlyphFieldWizardString::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldWizardString(*this));
}

void GlyphFieldWizardString::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, m_Texts.Shown());
}

bool GlyphFieldWizardString::IsEqual(const Story::CGlyph& other) const
{
    const auto& o = static_cast<const GlyphFieldWizardString&>(other);
    // Prefix and postfix take no part.
    return m_strName == o.m_strName && m_Texts.value == o.m_Texts.value;
}

// Schema 0: the engine field, then name, value, prefix, postfix.
const AttributeTable<GlyphFieldWizardString>& GlyphFieldWizardString::GetAttributeTable()
{
    using namespace Attr;
    using Self = GlyphFieldWizardString;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GlyphFieldWizardString), nullptr, Field(&Self::m_strName, u"name", CheckedText{}, CString(), Stored),
        Field(&Self::m_Texts, u"wizard", FieldTextRows::Decorated{}, GlyphFieldText::DecoratedValue(), Stored));
    return table;
}

void GlyphFieldWizardString::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    // The engine part comes before the table's in both directions; stored archives depend on that
    // order.
    CGlyphField::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
    m_Texts.Translate(kTranslateType);
}

bool GlyphFieldWizardString::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CGlyphField::ExchangeProperties(ex); });
}
