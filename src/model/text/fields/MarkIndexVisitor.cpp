/*
 * Narrows a field visit to index marks, picking glyphs by class alone.
 */
#include "model/text/fields/MarkIndexVisitor.h"

#include "platform/story/glyphs/CGlyphIndex.h"

bool MarkIndexVisitor::IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState&) const
{
    return dynamic_cast<const Story::CGlyphIndex*>(&glyph) != nullptr;
}
