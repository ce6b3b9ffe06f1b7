#pragma once

#include "web/export/text/StoryAttsCheckVisitor.h"

// Finds whether any of the text is stretched or squeezed by a width fraction.
class StoryTextWidthVisitor : public StoryAttsCheckVisitor
{
protected:
    bool IsExportable(const Story::CGlyphAtts& atts) const override;
};
