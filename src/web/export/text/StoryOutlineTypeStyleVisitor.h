#pragma once

#include "web/export/text/StoryAttsCheckVisitor.h"

// Finds whether any of the text is set hollow (outline type style).
class StoryOutlineTypeStyleVisitor : public StoryAttsCheckVisitor
{
protected:
    bool IsExportable(const Story::CGlyphAtts& atts) const override;
};
