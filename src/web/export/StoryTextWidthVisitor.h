#pragma once

#include "web/export/StoryAttsVisitor.h"

// Finds whether any of the text is stretched or squeezed by a width fraction.
class StoryTextWidthVisitor : public StoryAttsVisitor
{
public:
    bool IsOK() const { return m_bOK; }

protected:
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    bool m_bOK = true;
};
