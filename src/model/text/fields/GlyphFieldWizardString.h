#pragma once

template <typename Owner> class AttributeTable;

#include "model/text/fields/GlyphFieldText.h"
#include "platform/story/glyphs/CGlyphField.h"

namespace Story {
class CLogPos;
}

// A named value a design-template wizard fills in. A name starting with
// "[e]" marks an e-mail address.
class GlyphFieldWizardString : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldWizardString)
public:
    GlyphFieldWizardString() = default;
    GlyphFieldWizardString(const CString& name, const CString& value) : m_strName(name), m_Texts{value, {}, {}} {}
    GlyphFieldWizardString(const GlyphFieldWizardString&) = default;

    const CString& GetName() const { return m_strName; }
    const CString& GetValue() const { return m_Texts.value; }
    const CString& GetPrefix() const { return m_Texts.prefix; }
    void SetPrefix(const CString& prefix) { m_Texts.prefix = prefix; }
    const CString& GetPostfix() const { return m_Texts.postfix; }
    void SetPostfix(const CString& postfix) { m_Texts.postfix = postfix; }
    bool IsEmail() const;

    // Takes the value and, for an e-mail field inside a link, makes the
    // link's address the value; the caller re-composes the story.
    void SetValueAt(const CString& value, const Story::CLogPos& position);

    CString GetDescription() const override;
    size_t GetHash() const override;
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    // The name, the value and the texts around it.
    static const AttributeTable<GlyphFieldWizardString>& GetAttributeTable();

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    CString m_strName;
    GlyphFieldText::DecoratedValue m_Texts;
};
