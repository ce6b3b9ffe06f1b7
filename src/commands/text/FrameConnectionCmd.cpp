#include "commands/text/FrameConnectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/commands/FrameConnection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr int kConnectDescription = 1821;
constexpr int kDisconnectDescription = 2010;
// The frame chains changed.
constexpr LONG kChainHint = 3;

// The frame's place in its tree and chain, taking it out and putting it
// straight back.
std::unique_ptr<FrameConnection> RecordPlace(Frame* frame)
{
    std::unique_ptr<FrameConnection> record(FrameConnection::Disconnect(frame));
    record->Reconnect();
    return record;
}
} // namespace

FrameConnectionCmd::FrameConnectionCmd(Frame* target, bool connect) : m_pTarget(target), m_bConnect(connect) {}

FrameConnectionCmd::~FrameConnectionCmd() = default;

CString FrameConnectionCmd::GetDescription(int) const
{
    return LoadResString(m_bConnect ? kConnectDescription : kDisconnectDescription);
}

void FrameConnectionCmd::Redo()
{
    auto* selected = GetSelectedFrame();
    if (!selected || !m_pTarget)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Whether the text cursor is in the frame, asked before the frame's
    // place is recorded (taking it out of its chain for that moves the
    // cursor out).
    Story::CStory* story = m_pTarget->GetStory(0);
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    Story::CSelection* text = root && m_bConnect ? root->GetActiveSelection() : nullptr;
    const bool caretInTarget = text && text->GetLayout() && text->GetLayout() == m_pTarget->GetLayout(0);
    m_pRecord = RecordPlace(m_pTarget);
    if (m_bConnect) {
        if (FrameLayout* layout = selected->GetFrameLayout()) {
            layout->InsertFrame(layout->IndexOfFrame(selected) + 1, m_pTarget);
            // The text cursor stays in the frame, at the start of its new text.
            if (caretInTarget) {
                layout->FullUpdate();
                text->SetLayout(layout);
                const Story::CLayPos start = m_pTarget->GetTextStart();
                if (start.HasPosition())
                    text->SetCaret(start.GetLogPos());
                else
                    text->SetCaret(layout->GetStory()->begin());
            }
        }
    } else if (m_ownLayout) {
        m_ownLayout->InsertFrame(0, m_pTarget);
    } else {
        Story::CStory* story = selected->GetStory(0);
        m_pTarget->AttachStoryLayout(story ? story->GetRoot() : nullptr, nullptr);
        m_ownLayout = Kernel::CPtr<FrameLayout>(m_pTarget->GetFrameLayout());
    }
    m_pTarget->Uncompose();
    UpdateViews(kChainHint);
    UpdateViews(SelectionHint::AfterChange);
    m_bUndone = false;
}

void FrameConnectionCmd::Undo()
{
    if (!m_pTarget || !m_pRecord)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    // Out of the chain it is in now, then back where it was. Its inline
    // children stay: a record of its own taken and dropped here would
    // delete them.
    if (FrameLayout* layout = m_pTarget->GetFrameLayout())
        layout->RemoveFrame(m_pTarget);
    m_pRecord->Reconnect();
    m_pTarget->Uncompose();
    UpdateViews(kChainHint);
    UpdateViews(SelectionHint::AfterChange);
    m_bUndone = true;
}
