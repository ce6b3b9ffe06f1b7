#pragma once

#include "model/commands/TextObjectConnection.h"
#include "platform/kernel/CPtr.h"

class Frame;
class FrameLayout;

// The disconnection record of a text frame: the frame leaves its tree and
// its place in the chain of its layout, and goes back to both.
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

private:
    Frame* m_pFrame;
    // Kept alive while the frame is out of its chain.
    Kernel::CPtr<FrameLayout> m_layout;
    int m_nFrameIndex = -1;
};
