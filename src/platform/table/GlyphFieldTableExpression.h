#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/table/CTableFormat.h"

template <typename Owner> class AttributeTable;

namespace Table {

// A cell's formula as it stands in the cell's story: one field that shows
// the formula's value as the number format writes it. The table computes
// the value and hands the field the text to show.
class GlyphFieldTableExpression : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldTableExpression)
public:
    GlyphFieldTableExpression() = default;
    GlyphFieldTableExpression(const CString& text, const CTableFormat& format) : m_strText(text), m_format(format) {}
    GlyphFieldTableExpression(const GlyphFieldTableExpression&) = default;

    // The formula, "=" first.
    const CString& GetExpressionText() const { return m_strText; }
    const CTableFormat& GetFormat() const { return m_format; }
    // The value as shown; empty until the table has computed it.
    const CString& GetShown() const { return m_strShown; }
    void SetShown(const CString& shown) { m_strShown = shown; }

    CString GetDescription() const override { return m_strText; }
    size_t GetHash() const override;
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    // The formula, its number format and the text shown, in both forms.
    static const AttributeTable<GlyphFieldTableExpression>& GetAttributeTable();

    // Schema 0: the engine field, then the rows.
    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    CString m_strText;
    CTableFormat m_format;
    CString m_strShown;
};

} // namespace Table
