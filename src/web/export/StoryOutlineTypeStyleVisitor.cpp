/*
 * One outlined run clears m_bOK, and later plain runs leave it cleared.
 */
#include "web/export/StoryOutlineTypeStyleVisitor.h"

void StoryOutlineTypeStyleVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    if (atts.Get(Story::GlyphBool::Outline))
        m_bOK = false;
}
