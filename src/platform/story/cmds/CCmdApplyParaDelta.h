#pragma once

#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CChangeSession.h"
#include "platform/story/cmds/CCmdApplyDeltaOf.h"

namespace Story {

// Applies a paragraph attribute delta to every paragraph the selection
// touches. A delta that sets the paragraph style name resolves the
// paragraph and its runs through the new style under their local changes;
// a null delta sets the paragraph back to its style alone.
class CCmdApplyParaDelta : public CCmdApplyDeltaOf<CCmdApplyParaDelta, CParaAttsDelta, ChangeType::ParaAtts>
{
    DECLARE_DYNAMIC(CCmdApplyParaDelta)

public:
    explicit CCmdApplyParaDelta(const CParaAttsDelta* delta) : CCmdApplyDeltaOf(delta) {}
    CCmdApplyParaDelta(const CCmdApplyParaDelta& other) = default;

    // Called once per paragraph with all its glyph states.
    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
};

} // namespace Story
