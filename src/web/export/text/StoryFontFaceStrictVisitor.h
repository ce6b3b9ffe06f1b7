#pragma once

#include <QSet>
#include <QString>

#include "web/export/text/StoryAttsVisitor.h"

// Finds whether any of the text is set in an installed face that must be
// drawn as a picture (web export strategy 2).
class StoryFontFaceStrictVisitor : public StoryAttsVisitor
{
public:
    bool IsFound() const { return m_bFound; }

protected:
    void VisitGlyphAtts(const Story::CGlyphAtts& atts) override;

private:
    bool m_bFound = false;
    // Faces already looked up: runs repeat them.
    QSet<QString> m_Checked;
    // The set looked at last; held by the base class's current set.
    const Story::CGlyphAtts* m_pLastAtts = nullptr;
};
