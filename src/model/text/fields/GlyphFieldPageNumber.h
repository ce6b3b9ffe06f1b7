#pragma once

#include "platform/story/glyphs/CGlyphField.h"

template <typename Owner> class AttributeTable;

// The number of the page the text is shown on; the frame that shows the
// column knows it (Story::CFieldExpander::AddPageNumber).
class GlyphFieldPageNumber : public Story::CGlyphField
{
    DECLARE_SERIAL(GlyphFieldPageNumber)
public:
    GlyphFieldPageNumber() = default;
    GlyphFieldPageNumber(const GlyphFieldPageNumber&) = default;

    CString GetDescription() const override;
    size_t GetHash() const override { return 0; }
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    void ExpandResult(Story::CFieldExpander& expander) override;

    void Serialize(CArchive& ar) override;

    static const AttributeTable<GlyphFieldPageNumber>& GetAttributeTable();
};
