/*
 * Links the frame that was selected when the tool started to the frame under the pointer, or
 * breaks its link, with a single press. Activate keeps a copy of the selection as the source,
 * hovering records the target and classifies it as a drag state, and OnPress acts on that state
 * without testing again. The same state picks the cursor and status text. After the press the
 * source is dropped and the view goes back to its own tool, unless the frame tool has taken over.
 */
#include "tools/place/FrameConnectTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/FrameConnectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdMoveText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/place/FrameTool.h"

IMPLEMENT_DYNCREATE(FrameConnectTool, SelectTool)

namespace {

struct StateLook
{
    int state;
    UINT text;
    UINT cursor;
};

// One row per state: status text id, then cursor id. A state without a row gets kOtherCursor and
// the status text of SelectTool.
constexpr StateLook kLooks[] = {
    {FrameConnectTool::kOverEmptyFrame, 2976, 17013},     {FrameConnectTool::kOverChainedFrame, 2973, 17013},
    {FrameConnectTool::kOverFrameWithText, 2975, 17012},  {FrameConnectTool::kOverPage, 2974, 17009},
    {FrameConnectTool::kOverSourceInChain, 2972, 17010},  {FrameConnectTool::kNotLinkable, 2974, 17011},
    {FrameConnectTool::kOverNextFrame, 2971, 17011},
};
constexpr UINT kOtherCursor = 17011;

const StateLook* LookOf(int state)
{
    for (const StateLook& look : kLooks)
        if (look.state == state)
            return &look;
    return nullptr;
}

Story::CStory* StoryOf(const Frame* frame)
{
    return frame ? frame->GetStory(0) : nullptr;
}

// More than the closing paragraph mark.
bool StoryHasText(const Frame* frame)
{
    Story::CStory* story = StoryOf(frame);
    return story && !story->IsClientEmpty();
}

} // namespace

FrameConnectTool::FrameConnectTool() = default;
FrameConnectTool::~FrameConnectTool() = default;

Frame* FrameConnectTool::GetSourceFrame() const
{
    return m_pSource ? dynamic_cast<Frame*>(m_pSource->GetSingleObject()) : nullptr;
}

void FrameConnectTool::Activate()
{
    // A copy is kept so that later changes to the view's selection do not change the source. A
    // source already held is not replaced when the tool is activated again.
    if (!m_pSource)
        if (Selection* selection = GetSelection())
            m_pSource = std::make_unique<Selection>(*selection);
    SelectTool::Activate();
}

void FrameConnectTool::Deactivate()
{
    SelectTool::Deactivate();
}

void FrameConnectTool::Cancel()
{
    SetDragState(kNotLinkable);
    // The source is released before the view changes tools, so the next activation takes the
    // selection of that moment.
    m_pSource.reset();
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
}

void FrameConnectTool::OnHover(UINT flags, const CPoint& client)
{
    HitTestAt(client, flags);
}

int FrameConnectTool::HitTestAt(const CPoint& client, UINT)
{
    m_pTarget = nullptr;
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection found(view ? view->GetDornelDoc() : nullptr);
    if (engine)
        engine->HitTest(found, ToPaper(client), false, 0, 0);
    // The loop does not stop at the first match: when several frames lie under the point, the last
    // one in the list becomes the target.
    for (int i = 0; i < found.GetCount(); ++i)
        if (auto* frame = dynamic_cast<Frame*>(found.GetAt(i)))
            m_pTarget = frame;
    // The order of these tests matters. HTML frames are ruled out first, and the source's next
    // frame is recognised before the general chained case, which would otherwise offer to link it
    // again. A chained frame with text counts as chained, so LinkToTarget does not move its text.
    Frame* source = GetSourceFrame();
    int state = kOverPage;
    if (!m_pTarget)
        state = kOverPage;
    else if (m_pTarget->IsHtmlFrame())
        state = kNotLinkable;
    else if (m_pTarget == source)
        state = source->IsChained() ? kOverSourceInChain : kNotLinkable;
    else if (source && source->GetNextFrame() == m_pTarget)
        state = kOverNextFrame;
    else if (m_pTarget->IsChained())
        state = kOverChainedFrame;
    else if (StoryHasText(m_pTarget))
        state = kOverFrameWithText;
    else
        state = kOverEmptyFrame;
    SetDragState(state);
    return state;
}

void FrameConnectTool::OnPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    Frame* source = GetSourceFrame();
    switch (GetDragState()) {
    case kOverEmptyFrame:
    case kOverChainedFrame:
    case kOverFrameWithText:
        LinkToTarget();
        break;
    case kOverPage:
        if (auto* frames = view ? dynamic_cast<FrameTool*>(view->GetToolManager().GetTool(RUNTIME_CLASS(FrameTool)))
                                : nullptr;
            frames && source) {
            // The source pointer was fetched above, because GetSourceFrame reads m_pSource. The
            // frame tool must become current before PlaceLinkedFrame, since its Activate clears
            // the frame to link from.
            m_pSource.reset();
            view->SetCurrentTool(frames, true, true);
            frames->PlaceLinkedFrame(source, flags, client);
            return;
        }
        break;
    case kOverSourceInChain:
        if (m_pTarget && m_pSource) {
            // In this state the target is the source frame itself; false asks the command to break
            // the link where LinkToTarget passes true.
            Kernel::CPtr<SelectionCmd> command(new FrameConnectionCmd(m_pTarget, false));
            command->Execute(m_pSource.get(), true);
        }
        break;
    default:
        break;
    }
    m_pSource.reset();
    // Tools are switched only while this one is still current, so a change made during the command
    // is not overridden.
    if (view && view->GetCurrentTool() == this)
        view->ActivateCurrentTool(true, true);
}

void FrameConnectTool::LinkToTarget()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Frame* source = GetSourceFrame();
    if (!document || !source || !m_pTarget || !m_pSource)
        return;
    // Moving the text and linking the frames share one transaction, with the text moved first.
    CmdTransaction transaction(document, CString());
    Story::CStory* from = StoryOf(m_pTarget);
    Story::CStory* to = StoryOf(source);
    // Text moves only between two different stories; if both frames already share one, this step
    // is skipped and only the link is made.
    if (GetDragState() == kOverFrameWithText && from && to && from != to && StoryHasText(m_pTarget)) {
        if (FrameLayout* layout = m_pTarget->GetFrameLayout())
            layout->FullUpdate();
        // All the target's text, its closing paragraph mark left behind.
        Story::CSelection text(from->begin(), from->ToLogPos(from->size() - 1));
        if (FrameLayout* layout = source->GetFrameLayout())
            layout->FullUpdate();
        // Text goes in before the source story's closing paragraph mark: with a size of 8 it lands
        // at position 7. An empty story takes it at its beginning.
        const Story::CLogPos destination = to->IsClientEmpty() ? to->begin() : to->ToLogPos(to->size() - 1);
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdMoveText(destination, false)), &text);
    }
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(m_pTarget, true)), m_pSource.get());
}

void FrameConnectTool::DeleteSelection()
{
    // The source may be among the deleted objects, so the tool gives it up and hands control back.
    SelectTool::DeleteSelection();
    Cancel();
}

bool FrameConnectTool::GetCursor(QCursor& cursor)
{
    const StateLook* look = LookOf(GetDragState());
    cursor = CXTPCursorManager::LoadCursorW(look ? look->cursor : kOtherCursor);
    return true;
}

bool FrameConnectTool::GetStatusText(CString& text)
{
    if (const StateLook* look = LookOf(GetDragState())) {
        text = LoadResString(look->text);
        return true;
    }
    return SelectTool::GetStatusText(text);
}
