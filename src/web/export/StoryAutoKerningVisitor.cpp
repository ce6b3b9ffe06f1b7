/*
 * Clears m_bOK at a non-zero KernFromSize; later attributes never set it back.
 */
#include "web/export/StoryAutoKerningVisitor.h"

void StoryAutoKerningVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    if (atts.Get(Story::GlyphInt::KernFromSize) != 0)
        m_bOK = false;
}
