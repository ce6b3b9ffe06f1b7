/*
 * Puts the current page number into text while a story is laid out. The field has no state of its
 * own: the expander supplies the number, and the archive holds just the schema and the engine
 * field's part.
 */
#include "model/text/fields/GlyphFieldPageNumber.h"

#include "platform/kernel/AttributeTable.h"

#include "model/text/fields/GlyphFieldText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphString.h"

IMPLEMENT_SERIAL(GlyphFieldPageNumber, Story::CGlyphField, 0)

// Empty: the field stores nothing but its class.
const AttributeTable<GlyphFieldPageNumber>& GlyphFieldPageNumber::GetAttributeTable()
{
    static const AttributeTable<GlyphFieldPageNumber> table(RUNTIME_CLASS(GlyphFieldPageNumber), nullptr);
    return table;
}

namespace {
constexpr UINT IDS_PAGE_NUMBER = 2404;
}

CString GlyphFieldPageNumber::GetDescription() const
{
    return GlyphFieldText::Describe(LoadResString(IDS_PAGE_NUMBER));
}

Kernel::CPtr<Story::CGlyph> GlyphFieldPageNumber::BaseClone() const
{
    return Kernel::CPtr<Story::CGlyph>(new GlyphFieldPageNumber(*this));
}

void GlyphFieldPageNumber::ExpandResult(Story::CFieldExpander& expander)
{
    // The number arrives as glyphs, not as a string, so it is collected here first and then handed
    // to the expander as generated content.
    Story::CGlyphString glyphs;
    expander.AddPageNumber(glyphs);
    GlyphFieldText::AddGenerated(expander, glyphs);
}

// Schema 0: the engine field only.
void GlyphFieldPageNumber::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    // The attribute table is not consulted here, so a row added to it would also need a call after
    // this one and a new schema number.
    CGlyphField::Serialize(ar);
}
