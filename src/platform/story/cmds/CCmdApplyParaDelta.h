#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Applies a paragraph attribute delta to every paragraph the selection
// touches. A delta that sets the paragraph style name resolves the
// paragraph and its runs through the new style under their local changes;
// a null delta sets the paragraph back to its style alone.
class CCmdApplyParaDelta : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdApplyParaDelta)

public:
    explicit CCmdApplyParaDelta(const CParaAttsDelta* delta);
    CCmdApplyParaDelta(const CCmdApplyParaDelta& other);

    const CParaAttsDelta* GetDelta() const { return m_delta.get(); }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    // Called once per paragraph with all its glyph states.
    void MergeAtts(CParagraph& paragraph, int first, int last) override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    Kernel::CPtr<const CParaAttsDelta> m_delta;
};

} // namespace Story
