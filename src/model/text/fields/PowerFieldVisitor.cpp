#include "model/text/fields/PowerFieldVisitor.h"

#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "platform/story/text/CParagraph.h"

void PowerFieldVisitor::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    AcceptStates(paragraph, first, last);
}

void PowerFieldVisitor::VisitField(Story::CGlyphField& glyph, const Story::CLogGlyphState& state)
{
    if (IsWantedField(glyph, state))
        ++m_nCount;
}

bool PowerFieldVisitor::IsWantedField(const Story::CGlyphField&, const Story::CLogGlyphState&) const
{
    return true;
}

bool PageNumberVisitor::IsWantedField(const Story::CGlyphField& glyph, const Story::CLogGlyphState&) const
{
    return dynamic_cast<const GlyphFieldPageNumber*>(&glyph) || dynamic_cast<const GlyphFieldWebPageInfo*>(&glyph);
}
