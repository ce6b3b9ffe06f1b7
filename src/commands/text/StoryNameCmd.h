#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

namespace Story {
class CStory;
} // namespace Story

// Gives a story its own name, or takes it away (an empty name: the story
// is named after its text again). Undo brings the old name back.
class StoryNameCmd : public DocumentCmd
{
public:
    StoryNameCmd(Story::CStory* story, const CString& name);
    ~StoryNameCmd() override;

    // "Story Name".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    Kernel::CPtr<Story::CStory> m_pStory;
    CString m_strName;
    CString m_strOldName;
};
