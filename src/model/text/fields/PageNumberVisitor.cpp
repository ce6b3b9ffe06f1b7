/*
 * Narrows a field visit to page numbers and web page names; glyphs of those classes must still
 * pass the base visitor's test.
 */
#include "model/text/fields/PageNumberVisitor.h"

#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"

bool PageNumberVisitor::IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) const
{
    if (!dynamic_cast<const GlyphFieldPageNumber*>(&glyph) && !dynamic_cast<const GlyphFieldWebPageInfo*>(&glyph))
        return false;
    return PowerFieldVisitor::IsWantedField(glyph, state);
}
