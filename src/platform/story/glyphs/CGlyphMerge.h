#pragma once

#include "platform/story/glyphs/CGlyphMutable.h"

template <typename Owner> class AttributeTable;

namespace Story {

// A mail-merge field: replaced by the named field of the current record of
// the root's merge provider.
class CGlyphMerge : public CGlyphMutable
{
    DECLARE_SERIAL(CGlyphMerge)
public:
    CGlyphMerge() = default;
    explicit CGlyphMerge(const CString& fieldName, const CString& format = CString())
        : m_strField(fieldName), m_strFormat(format)
    {
    }
    CGlyphMerge(const CGlyphMerge&) = default;

    const CString& GetFieldName() const { return m_strField; }
    void SetFieldName(const CString& name) { m_strField = name; }
    const CString& GetFormat() const { return m_strFormat; }
    void SetFormat(const CString& format) { m_strFormat = format; }
    // How merge fields are written in plain text: "%s" stands for the
    // field name.
    static CString GetGlyphMergeFormatString() { return CString(u"{MM:\u00A3\u00A3%s}"); }

    // The field name in angle quotes, as shown where fields are not merged.
    CString GetDescription() const override;
    CString GetText() const override { return GetDescription(); }
    size_t GetHash() const override;
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new CGlyphMerge(*this)); }

    void Serialize(CArchive& ar) override;

    static const AttributeTable<CGlyphMerge>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CGlyph& other) const override;

private:
    bool ExchangeRows(PropertyExchange& ex);

    CString m_strField;
    CString m_strFormat;
};

} // namespace Story
