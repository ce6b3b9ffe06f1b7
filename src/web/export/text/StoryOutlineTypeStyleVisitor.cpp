#include "web/export/text/StoryOutlineTypeStyleVisitor.h"

bool StoryOutlineTypeStyleVisitor::IsExportable(const Story::CGlyphAtts& atts) const
{
    return !atts.Get(Story::GlyphBool::Outline);
}
