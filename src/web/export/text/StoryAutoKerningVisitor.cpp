#include "web/export/text/StoryAutoKerningVisitor.h"

bool StoryAutoKerningVisitor::IsExportable(const Story::CGlyphAtts& atts) const
{
    return atts.Get(Story::GlyphInt::KernFromSize) == 0;
}
