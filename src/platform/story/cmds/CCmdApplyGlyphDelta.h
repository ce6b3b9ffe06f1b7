#pragma once

#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/cmds/CCmdApplyDeltaOf.h"

namespace Story {

// Applies a glyph attribute delta to the selected text. A delta that sets
// the character style name, and a null delta ("reapply styles"), resolve
// each run through the style sheet: the new style under the run's local
// changes, or the style alone for a null delta. An empty selection in an
// empty paragraph changes its end, which new text there takes.
class CCmdApplyGlyphDelta
    : public CCmdApplyDeltaOf<CCmdApplyGlyphDelta, CGlyphAttsDelta, ChangeType::GlyphAtts>
{
    DECLARE_DYNAMIC(CCmdApplyGlyphDelta)

public:
    explicit CCmdApplyGlyphDelta(const CGlyphAttsDelta* delta) : CCmdApplyDeltaOf(delta) {}
    CCmdApplyGlyphDelta(const CCmdApplyGlyphDelta& other) = default;

    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
};

} // namespace Story
