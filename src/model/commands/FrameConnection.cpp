#include "model/commands/FrameConnection.h"

#include <algorithm>

#include "model/text/Frame.h"
#include "model/text/FrameLayout.h"

IMPLEMENT_DYNAMIC(FrameConnection, TextObjectConnection)

FrameConnection::FrameConnection(Frame* frame) : TextObjectConnection(frame), m_pFrame(frame) {}

FrameConnection::~FrameConnection() = default;

FrameConnection* FrameConnection::Disconnect(Frame* frame)
{
    auto* record = new FrameConnection(frame);
    record->Disconnect();
    return record;
}

void FrameConnection::Disconnect()
{
    TextObjectConnection::Disconnect();
    FrameLayout* layout = m_pFrame ? m_pFrame->GetFrameLayout() : nullptr;
    if (!layout)
        return;
    m_layout = Kernel::CPtr<FrameLayout>(layout);
    m_nFrameIndex = layout->IndexOfFrame(m_pFrame);
    layout->RemoveFrame(m_pFrame);
}

void FrameConnection::Reconnect()
{
    if (m_layout && m_pFrame && !m_pFrame->GetFrameLayout())
        m_layout->InsertFrame(std::clamp(m_nFrameIndex, 0, m_layout->GetFrameCount()), m_pFrame);
    TextObjectConnection::Reconnect();
}
