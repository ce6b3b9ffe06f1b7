#pragma once

#include "commands/SelectionCmd.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {
class DocResource;
}

// Puts another file in place of the one at an index of the selected
// video's list of media files ("Edit Video"). Do, Undo and Redo are the one
// exchange; an index outside the list or an object that is no video
// changes nothing.
class VideoEditCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(VideoEditCmd)

public:
    VideoEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource);
    ~VideoEditCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    int m_nIndex;
    // What goes in; after each exchange, what came out.
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};
