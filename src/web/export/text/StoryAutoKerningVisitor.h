#pragma once

#include "web/export/text/StoryAttsCheckVisitor.h"

// Finds whether any of the text is kerned automatically (a kern-from size).
class StoryAutoKerningVisitor : public StoryAttsCheckVisitor
{
protected:
    bool IsExportable(const Story::CGlyphAtts& atts) const override;
};
