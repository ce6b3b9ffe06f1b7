#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Applies a glyph attribute delta to the selected text. A delta that sets
// the character style name, and a null delta ("reapply styles"), resolve
// each run through the style sheet: the new style under the run's local
// changes, or the style alone for a null delta. An empty selection in an
// empty paragraph changes its end, which new text there takes.
class CCmdApplyGlyphDelta : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdApplyGlyphDelta)

public:
    explicit CCmdApplyGlyphDelta(const CGlyphAttsDelta* delta);
    CCmdApplyGlyphDelta(const CCmdApplyGlyphDelta& other);

    const CGlyphAttsDelta* GetDelta() const { return m_delta.get(); }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    Kernel::CPtr<const CGlyphAttsDelta> m_delta;
};

} // namespace Story
