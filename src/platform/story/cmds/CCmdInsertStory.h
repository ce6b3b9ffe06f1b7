#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CStory;

// Puts the text of another story over the selection: every range is
// replaced by copies of the source's glyph states (the source's last
// paragraph end left out), each keeping its attributes. The caret ends
// after the new text of the current range.
class CCmdInsertStory : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdInsertStory)

public:
    // The source is held; it may be the target's own story (its text as it
    // stands when the command runs).
    explicit CCmdInsertStory(CStory* source);
    ~CCmdInsertStory() override;

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    Kernel::CPtr<CStory> m_pSource;
};

} // namespace Story
