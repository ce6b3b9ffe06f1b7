/*
 * Hides the selection's handles while the text under them is in flux. An uncomposed layout or a
 * changed story clears the shown flag when a range of the view's text selection starts in the
 * story concerned, and the next hit test sets it again. DrawTransients reads that flag to decide
 * whether the base class draws. Listening for uncomposed layouts lasts from Activate to
 * Deactivate.
 */
#include "tools/text/MultiTextTool.h"

#include "app/view/DornelView.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNCREATE(MultiTextTool, BaseTextTool)

MultiTextTool::MultiTextTool() = default;

MultiTextTool::~MultiTextTool() = default;

Story::CLayout* MultiTextTool::GetTextLayout()
{
    Story::CSelection* selection = GetTextSelectionOfView();
    return selection ? selection->GetLayout() : nullptr;
}

void MultiTextTool::OnLayoutUncomposed(Story::CLayout* layout)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection || !layout || !layout->GetStory())
        return;
    for (const Story::CLogRange& range : selection->GetRanges())
        if (range.GetFrom().GetStory() == layout->GetStory()) {
            SetHandlesShown(false);
            return;
        }
}

void MultiTextTool::OnChangeStory(Story::CStory* story, Story::CSelection*)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection || !story)
        return;
    for (const Story::CLogRange& range : selection->GetRanges())
        if (range.GetFrom().GetStory() == story) {
            SetHandlesShown(false);
            return;
        }
}

void MultiTextTool::SetHandlesShown(bool shown)
{
    // Each hit test calls this, so an unchanged state must return before a view update is opened.
    if (m_bHandlesShown == shown)
        return;
    BeginViewUpdate();
    m_bHandlesShown = shown;
    EndViewUpdate();
}

void MultiTextTool::Activate()
{
    // Set directly, without a view update, so the handles start out shown whatever state the last
    // use left behind.
    m_bHandlesShown = true;
    ListenForUncompose([this](Story::CLayout* layout) { OnLayoutUncomposed(layout); });
    BaseTextTool::Activate();
}

void MultiTextTool::Deactivate()
{
    BaseTextTool::Deactivate();
    StopListening();
}

int MultiTextTool::HitTestAt(const CPoint& client, UINT flags)
{
    SetHandlesShown(true);
    return BaseTextTool::HitTestAt(client, flags);
}

void MultiTextTool::BuildContextToolbar()
{
    for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                    34539u, 34540u})
        AddContextControl(id);
}

void MultiTextTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // A call with invalidate goes through even while the handles are hidden; only plain drawing is
    // held back.
    if (!m_bHandlesShown && !invalidate)
        return;
    BaseTextTool::DrawTransients(surface, invalidate);
}
