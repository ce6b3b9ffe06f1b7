#pragma once

#include "model/commands/TextObjectConnection.h"
#include "platform/kernel/CPtr.h"

class Frame;
class FrameLayout;
namespace Story {
class CRoot;
class CStory;
} // namespace Story

// The disconnection record of a text frame: the frame leaves its tree and
// its place in the chain of its layout, and goes back to both. The last
// frame of a chain takes its story out of the story root with it, and the
// story returns to the root at the index it had.
class FrameConnection : public TextObjectConnection
{
    DECLARE_DYNAMIC(FrameConnection)
public:
    explicit FrameConnection(Frame* frame);
    ~FrameConnection() override;

    void Disconnect() override;
    void Reconnect() override;

    // A record of the frame, applied at once.
    static FrameConnection* Disconnect(Frame* frame);

    FrameLayout* GetLayout() const { return m_layout.get(); }
    int GetFrameIndex() const { return m_nFrameIndex; }
    // The story's index in the root when the frame took it out; -1 when the
    // story stays in the root (other frames show it).
    int GetStoryIndex() const { return m_nStoryIndex; }
    // Lets go of the story held while it is out of the root.
    virtual void ReleaseText();
    void DeleteNode() override;

private:
    Frame* m_pFrame;
    // Kept alive while the frame is out of its chain.
    Kernel::CPtr<FrameLayout> m_layout;
    int m_nFrameIndex = -1;
    Story::CRoot* m_pRoot = nullptr;
    // Held while out of the root.
    Kernel::CPtr<Story::CStory> m_story;
    int m_nStoryIndex = -1;
};
