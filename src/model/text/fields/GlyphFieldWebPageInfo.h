#pragma once

#include "platform/story/glyphs/CGlyphField.h"

class Tree;

template <typename Owner> class AttributeTable;

// The name of the web page the text is on, or of its first child, parent,
// previous or next page in the site tree.
class GlyphFieldWebPageInfo : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldWebPageInfo)
public:
    enum Type : int
    {
        ThisPageName = 0,
        ChildPageName = 1,
        ParentPageName = 2,
        PrevPageName = 3,
        NextPageName = 4
    };

    GlyphFieldWebPageInfo() = default;
    explicit GlyphFieldWebPageInfo(int type) : m_nType(type) {}
    GlyphFieldWebPageInfo(const GlyphFieldWebPageInfo&) = default;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }

    // Empty for a type outside the table.
    static CString GetTypeDescription(int type);
    // The page name of the node itself, its first child, parent, previous
    // or next sibling; empty when that node is missing or no page.
    static CString GetPageName(const Tree* node, int type);

    CString GetDescription() const override;
    size_t GetHash() const override { return 0; }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldWebPageInfo>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    int m_nType = ThisPageName;
};
