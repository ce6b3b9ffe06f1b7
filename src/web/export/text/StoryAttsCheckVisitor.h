#pragma once

#include "web/export/text/StoryAttsVisitor.h"

// A story attribute visitor that clears its OK flag on the first run whose
// attributes fail its check.
class StoryAttsCheckVisitor : public StoryAttsVisitor
{
public:
    bool IsOK() const { return m_bOK; }

protected:
    // Whether a web page can show text of the attributes.
    virtual bool IsExportable(const Story::CGlyphAtts& atts) const = 0;
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override
    {
        if (m_bOK && !IsExportable(atts))
            m_bOK = false;
    }

private:
    bool m_bOK = true;
};
