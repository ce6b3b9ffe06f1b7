/*
 * The fraction counts only while WidthForm is 0; then anything but 1.0 fails.
 */
#include "web/export/StoryTextWidthVisitor.h"

void StoryTextWidthVisitor::VisitGlyphAtts(const Story::CGlyphAtts& atts)
{
    if (atts.Get(Story::GlyphInt::WidthForm) == 0 && atts.Get(Story::GlyphFloat::WidthFraction) != 1.0)
        m_bOK = false;
}
