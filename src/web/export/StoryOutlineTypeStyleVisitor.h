#pragma once

#include "web/export/StoryAttsVisitor.h"

// Finds whether any of the text is set hollow (outline type style).
class StoryOutlineTypeStyleVisitor : public StoryAttsVisitor
{
public:
    bool IsOK() const { return m_bOK; }

protected:
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    bool m_bOK = true;
};
