#pragma once

#include "platform/story/glyphs/CGlyphField.h"

class IDornelDoc;

template <typename Owner> class AttributeTable;

// A piece of the document's information: its file name, summary title,
// author, page count, last edit time, revision or the site's base URL.
class GlyphFieldDocInfo : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldDocInfo)
public:
    enum Kind : int
    {
        FileName = 0,
        Title = 1,
        Author = 2,
        PageCount = 3,
        LastEdit = 4,
        Revision = 5,
        BaseUrl = 6
    };

    GlyphFieldDocInfo() = default;
    explicit GlyphFieldDocInfo(int kind) : m_nKind(kind) {}
    GlyphFieldDocInfo(const GlyphFieldDocInfo&) = default;

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }

    // A kind outside the table is described, and answered, as the title.
    static CString GetKindDescription(int kind);
    // This field's kind of information for the document; empty without one.
    CString GetInfoText(IDornelDoc* document) const;

    CString GetDescription() const override { return DescribeKind(m_nKind); }
    size_t GetHash() const override { return 0; }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldDocInfo>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Every kind compares equal: only the class counts.
    bool IsEqual(const Story::CGlyph&) const override { return true; }

private:
    static CString DescribeKind(int kind);

    int m_nKind = FileName;
};
