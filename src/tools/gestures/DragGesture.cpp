/*
 * Base of the drag gestures: it picks the pointer tool's gesture for a hit state from a table and
 * gives empty defaults for the phases a gesture does not need. A gesture made from a SelectTool
 * keeps it twice, as the mouse tool behind View, GetSelection and Engine, and as the pointer tool
 * behind Tool. One made from another mouse tool has just the first.
 */
#include "tools/gestures/DragGesture.h"

#include <stdexcept>
#include <utility>

#include "app/view/DornelView.h"
#include "tools/MouseTool.h"
#include "tools/SelectTool.h"
#include "tools/gestures/AttachPointGesture.h"
#include "tools/gestures/GuideGesture.h"
#include "tools/gestures/LayoutGuideGesture.h"
#include "tools/gestures/MarqueeGesture.h"
#include "tools/gestures/MoveGesture.h"
#include "tools/gestures/ResizeGesture.h"
#include "tools/gestures/RotateGesture.h"
#include "tools/gestures/RotationCentreGesture.h"

namespace {

// Gives the table plain functions of one type to point at, since the address of a constructor
// cannot be taken.
template <class Gesture>
std::unique_ptr<DragGesture> Make(SelectTool& tool)
{
    return std::make_unique<Gesture>(tool);
}

using Factory = std::unique_ptr<DragGesture> (*)(SelectTool&);

// Searched from the top, so if a state were listed twice the upper row would win. A new hit state
// needs a row here, or Create returns null for it.
const std::pair<int, Factory> kGestures[] = {
    {SelectTool::StateSelectedBounds, &Make<MoveGesture>},
    {SelectTool::StateMoveBand, &Make<MoveGesture>},
    {SelectTool::StateHeldMove, &Make<MoveGesture>},
    {SelectTool::StateMarquee, &Make<MarqueeGesture>},
    {SelectTool::StateResizeHandle, &Make<ResizeGesture>},
    {SelectTool::StateRotateHandle, &Make<RotateGesture>},
    {SelectTool::StateHorizontalGuide, &Make<GuideGesture>},
    {SelectTool::StateVerticalGuide, &Make<GuideGesture>},
    {SelectTool::StateHorizontalGuideOut, &Make<GuideGesture>},
    {SelectTool::StateVerticalGuideOut, &Make<GuideGesture>},
    {SelectTool::StateColumnGuide, &Make<LayoutGuideGesture>},
    {SelectTool::StateRowGuide, &Make<LayoutGuideGesture>},
    {SelectTool::StateRotationCentre, &Make<RotationCentreGesture>},
    {SelectTool::StateAttachPoint, &Make<AttachPointGesture>},
};

} // namespace

DragGesture::DragGesture(SelectTool& tool) : m_mouse(tool), m_pSelectTool(&tool)
{
}

// Leaves the pointer tool null, so Tool throws. The overload goes by static type: a SelectTool
// passed as a MouseTool reference ends up here too.
DragGesture::DragGesture(MouseTool& tool) : m_mouse(tool)
{
}

SelectTool& DragGesture::Tool() const
{
    // Only the pointer tool's own gestures ask for it.
    if (!m_pSelectTool)
        throw std::logic_error("a gesture of another tool asked for the pointer tool");
    return *m_pSelectTool;
}

DragGesture::~DragGesture() = default;

std::unique_ptr<DragGesture> DragGesture::Create(int hitState, SelectTool& tool)
{
    for (const auto& [state, make] : kGestures)
        if (state == hitState)
            return make(tool);
    return nullptr;
}

// The phases do nothing by default, so a derived class overrides just those it needs, as
// LineGesture does with Finish and DrawFeedback.
void DragGesture::Start(UINT)
{
}
void DragGesture::Step(UINT)
{
}
void DragGesture::Finish(UINT)
{
}
void DragGesture::Cancel()
{
}
void DragGesture::DrawFeedback(VorelGDI::CRenderContextStack&)
{
}

DornelView* DragGesture::View() const
{
    return m_mouse.GetDornelView();
}

Selection* DragGesture::GetSelection() const
{
    return m_mouse.GetSelection();
}

TileEngine* DragGesture::Engine() const
{
    return m_mouse.GetTileEngine();
}

void DragGesture::ApplyTransformStep(bool)
{
}

bool DragGesture::CarriesSelectionOut() const
{
    return false;
}

void DragGesture::EndMovedOut()
{
}
