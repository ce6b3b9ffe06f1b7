#pragma once

template <typename Owner> class AttributeTable;

#include "model/text/fields/GlyphFieldText.h"
#include "platform/story/glyphs/CGlyphField.h"

namespace Story {
class CLogPos;
}

// One of the user's personal details (name, addresses, phones, e-mail,
// custom details), kept as the value the registry held when the field was
// made or last updated.
class GlyphFieldUserDetails : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldUserDetails)
public:
    static constexpr int kHomeEmail = 8;
    static constexpr int kWorkEmail = 19;
    static constexpr int kFirstCustom = 22;
    static constexpr int kLastCustom = 27;
    static constexpr int kKindCount = 28;

    GlyphFieldUserDetails() = default;
    // Takes the detail's current value.
    explicit GlyphFieldUserDetails(int kind);
    GlyphFieldUserDetails(const GlyphFieldUserDetails&) = default;

    int GetKind() const { return m_nKind; }
    const CString& GetValue() const { return m_Texts.value; }
    void SetValue(const CString& value) { m_Texts.value = value; }
    const CString& GetPrefix() const { return m_Texts.prefix; }
    void SetPrefix(const CString& prefix) { m_Texts.prefix = prefix; }
    const CString& GetPostfix() const { return m_Texts.postfix; }
    void SetPostfix(const CString& postfix) { m_Texts.postfix = postfix; }

    static bool IsCustom(int kind) { return kind >= kFirstCustom && kind <= kLastCustom; }
    static bool IsEmail(int kind) { return kind == kHomeEmail || kind == kWorkEmail; }
    // The display name, which is also the registry value name; a kind
    // outside the table has kind 0's.
    static CString GetDetailName(int kind);
    // The display name, or a custom detail's label as the user gave it.
    static CString GetDetailLabel(int kind);
    // The stored value (or a custom detail's label); the user's store first,
    // then the installation's; empty when neither has it.
    static CString ReadDetail(int kind, bool wantLabel);
    // A custom detail keeps its stored label when none is given.
    static bool WriteDetail(int kind, const CString& text, const CString& label = CString());
    // A custom detail takes the label as given, an empty one too.
    static bool WriteDetailAndLabel(int kind, const CString& text, const CString& label);
    static CString GetCurrentValueOfKind(int kind) { return ReadDetail(kind, false); }
    CString GetCurrentValue() const { return GetCurrentValueOfKind(m_nKind); }
    void RefreshValue() { m_Texts.value = GetCurrentValue(); }
    static bool GetUpdateFromWizard();
    static void SetUpdateFromWizard(bool update);

    // Takes the value and, for an e-mail detail inside a link, makes the
    // link's address the value; the caller re-composes the story.
    void SetValueAt(const CString& value, const Story::CLogPos& position);
    void UpdateAt(const Story::CLogPos& position) { SetValueAt(GetCurrentValue(), position); }

    bool IsHideTrailingBreak(const Story::CLayout* layout) const override;
    CString GetDescription() const override;
    size_t GetHash() const override { return static_cast<size_t>(m_nKind); }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    // The kind, and the value with the texts around it.
    static const AttributeTable<GlyphFieldUserDetails>& GetAttributeTable();

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    int m_nKind = 0;
    GlyphFieldText::DecoratedValue m_Texts;
};
