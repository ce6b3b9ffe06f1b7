/*
 * Implements a text field that shows a stored value between a prefix and a postfix and is
 * identified by its name. Setting the value of an e-mail field also links its run of text. The
 * archive and the property form both carry the same four strings.
 */
#include "model/text/GlyphFieldWizardString.h"

#include <QHash>

#include "model/text/GlyphFieldText.h"
#include "platform/common/VCFF.h"
#include "platform/common/VCTranslate.h"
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
    // The mark is part of the name itself, so "[E]Office" counts as e-mail and "Office [e]" does
    // not.
    return m_strName.ToQString().startsWith(QStringLiteral("[e]"), Qt::CaseInsensitive);
}

void GlyphFieldWizardString::SetValueAt(const CString& value, const Story::CLogPos& position)
{
    m_strValue = value;
    if (IsEmail())
        GlyphFieldText::LinkRunToValue(position, value);
}

CString GlyphFieldWizardString::GetDescription() const
{
    return GlyphFieldText::Describe(m_strName);
}

size_t GlyphFieldWizardString::GetHash() const
{
    // Equal fields have equal names, so the name alone is enough; fields that differ only in value
    // share a hash.
    return qHash(m_strName.ToQString());
}

Kernel::CPtr<Story::CGlyph> GlyphFieldWizardString::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldWizardString(*this));
}

void GlyphFieldWizardString::ExpandResult(Story::CFieldExpander& expander)
{
    ExpandTempString(expander, GlyphFieldText::Decorate(m_strValue, m_strPrefix, m_strPostfix));
}

bool GlyphFieldWizardString::IsEqual(const Story::CGlyph& other) const
{
    // The cast is unchecked: the caller must pass a glyph of this class.
    const auto& o = static_cast<const GlyphFieldWizardString&>(other);
    return m_strName == o.m_strName && m_strValue == o.m_strValue;
}

// Schema 0: the engine field, then name, value, prefix, postfix.
void GlyphFieldWizardString::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    CGlyphField::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strName << m_strValue << m_strPrefix << m_strPostfix;
    } else {
        // Read into locals first, so that an archive that throws midway leaves the four strings as
        // they were.
        CString name, value, prefix, postfix;
        ar >> name >> value >> prefix >> postfix;
        m_strName = name;
        m_strValue = value;
        m_strPrefix = prefix;
        m_strPostfix = postfix;
    }
    // When storing, the strings have already been written by now, so the archive gets them
    // untranslated. The name is left out, as IsEmail depends on how it starts.
    VCTranslate::Translate(m_strValue, kTranslateType);
    VCTranslate::Translate(m_strPrefix, kTranslateType);
    VCTranslate::Translate(m_strPostfix, kTranslateType);
}

bool GlyphFieldWizardString::ExchangeProperties(PropertyExchange& ex)
{
    if (!CGlyphField::ExchangeProperties(ex))
        return false;
    // The members change only once all four keys have gone through. The value's key is "wizard".
    CString name = m_strName, value = m_strValue, prefix = m_strPrefix, postfix = m_strPostfix;
    if (!Kernel::Props::Exchange(ex, CString(u"name"), name) || !Kernel::Props::Exchange(ex, CString(u"wizard"), value) ||
        !Kernel::Props::Exchange(ex, CString(u"prefix"), prefix) ||
        !Kernel::Props::Exchange(ex, CString(u"postfix"), postfix))
        return false;
    m_strName = name;
    m_strValue = value;
    m_strPrefix = prefix;
    m_strPostfix = postfix;
    return true;
}
