#include "tools/text/MultiTextTool.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNCREATE(MultiTextTool, BaseTextTool)

MultiTextTool::MultiTextTool() = default;

MultiTextTool::~MultiTextTool()
{
    if (m_pRouter)
        m_pRouter->RemoveListeners(this);
}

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

void MultiTextTool::SetHandlesShown(bool shown)
{
    if (m_bHandlesShown == shown)
        return;
    BeginViewUpdate();
    m_bHandlesShown = shown;
    EndViewUpdate();
}

void MultiTextTool::Activate()
{
    m_bHandlesShown = true;
    if (Story::CEventRouter* router = GetTextEventRouter();
        router && !router->IsListening(this, Story::EventType::Uncompose)) {
        m_pRouter = router;
        router->AddListener<const Story::CUncomposeEvent>(
            Story::EventType::Uncompose, this,
            [this](const Story::CUncomposeEvent* event) { OnLayoutUncomposed(event->GetLayout()); });
    }
    BaseTextTool::Activate();
}

void MultiTextTool::Deactivate()
{
    BaseTextTool::Deactivate();
    if (m_pRouter)
        m_pRouter->RemoveListeners(this);
    m_pRouter = nullptr;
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
    if (!m_bHandlesShown && !invalidate)
        return;
    BaseTextTool::DrawTransients(surface, invalidate);
}
