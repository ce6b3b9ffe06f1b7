#include "web/export/text/StoryTextWidthVisitor.h"

bool StoryTextWidthVisitor::IsExportable(const Story::CGlyphAtts& atts) const
{
    return atts.Get(Story::GlyphInt::WidthForm) != 0 || atts.Get(Story::GlyphFloat::WidthFraction) == 1.0;
}
