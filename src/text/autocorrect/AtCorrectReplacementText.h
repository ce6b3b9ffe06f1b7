#pragma once

#include "platform/common/VCObject.h"
#include "platform/mfc/CString.h"
#include "text/autocorrect/AtFormattedText.h"

class CArchive;
template <typename Owner> class AttributeTable;

namespace Story {
class CSelection;
}

// One entry of the AutoCorrect replacement list: what replaces a typed
// text, as plain text or as formatted text, and the key as the user wrote
// it.
class AtCorrectReplacementText : public VCObject
{
    DECLARE_SERIAL(AtCorrectReplacementText)

public:
    enum TextType : int
    {
        None = 0,
        NormalText = 1,
        FormattedText = 2,
        FormattedNormalText = 3,
    };

    AtCorrectReplacementText() = default;
    explicit AtCorrectReplacementText(const CString& text);
    // A formatted entry of the selected text.
    explicit AtCorrectReplacementText(const Story::CSelection& selection);
    AtCorrectReplacementText(const AtCorrectReplacementText& other) = default;
    AtCorrectReplacementText& operator=(const AtCorrectReplacementText& other) = default;

    TextType GetTextType() const { return m_type; }
    void SetTextType(TextType type) { m_type = type; }
    bool IsFormatted() const { return m_type == FormattedText; }
    const CString& GetText() const { return m_strText; }
    // An entry of no type becomes plain (1) or formatted-normal (3).
    void SetText(const CString& text, bool plain);
    const AtFormattedText& GetFormattedText() const { return m_formatted; }
    AtFormattedText& GetFormattedText() { return m_formatted; }
    // An entry of no type becomes formatted; the text and its plain form
    // are taken from the selection.
    void SetFromSelection(const Story::CSelection& selection);
    const CString& GetSymbolName() const { return m_strSymbolName; }
    void SetSymbolName(const CString& name) { m_strSymbolName = name; }

    bool operator==(const AtCorrectReplacementText& other) const;

    // The type's name in the stored form; an unknown name reads as
    // "NormalText".
    static CString GetTypeName(TextType type);
    static TextType GetTypeByName(const CString& name);

    // The type, the text, the key and the formatted text, in both forms.
    static const AttributeTable<AtCorrectReplacementText>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    TextType m_type = None;
    CString m_strText;
    AtFormattedText m_formatted;
    CString m_strSymbolName;
};
