/*
 * Runs the shared course of a hot spot drag. Start saves the polygon, each step has the derived
 * class's Reshape build a new one from that copy and shows it on the object itself, and Finish
 * turns the final shape into one edit command. Cancel shows the saved polygon again.
 */
#include "tools/gestures/HotSpotGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/HotSpot.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/shape/HotSpotEditTool.h"

namespace {
constexpr LONG kHintObjectArea = 8;
} // namespace

HotSpotGesture::HotSpotGesture(HotSpotEditTool& tool, HotSpot& hotSpot)
    : DragGesture(tool), m_tool(tool), m_pHotSpot(&hotSpot)
{
}

HotSpotGesture::~HotSpotGesture() = default;

// Null once the tool's hot spot is no longer the pressed one; the stored pointer is compared here,
// not dereferenced.
HotSpot* HotSpotGesture::GetHotSpot() const
{
    return m_tool.GetHotSpot() == m_pHotSpot ? m_pHotSpot : nullptr;
}

CPoint HotSpotGesture::PointerInPolygon() const
{
    CPoint point = m_tool.GetCurrentPaperPoint();
    if (TileEngine* engine = Engine(); engine && m_pHotSpot) {
        engine->GetInverseObjectTransform(m_pHotSpot, true).ApplyTo(static_cast<POINT&>(point));
    }
    return point;
}

void HotSpotGesture::Start(UINT)
{
    if (HotSpot* hotSpot = GetHotSpot()) {
        m_saved = hotSpot->GetPolygon();
        m_bStarted = true;
    }
}

void HotSpotGesture::Show(const V2DArrayPoint& polygon)
{
    HotSpot* hotSpot = GetHotSpot();
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!hotSpot)
        return;
    // The area is reported before and after the change, so views can repaint both the old and the
    // new outline.
    if (document)
        document->UpdateAllViews(nullptr, kHintObjectArea, hotSpot);
    hotSpot->SetPolygon(polygon);
    m_tool.RebuildNodePositions();
    if (document)
        document->UpdateAllViews(nullptr, kHintObjectArea, hotSpot);
}

void HotSpotGesture::Step(UINT)
{
    if (!m_bStarted || !GetHotSpot())
        return;
    m_bMoved = true;
    Show(Reshape(m_saved));
}

void HotSpotGesture::Finish(UINT)
{
    HotSpot* hotSpot = GetHotSpot();
    if (!m_bStarted || !hotSpot)
        return;
    m_bStarted = false;
    if (!m_bMoved && !RecordsWithoutMove()) {
        Show(m_saved);
        return;
    }
    const V2DArrayPoint made = Reshape(m_saved);
    // The steps changed the live object, so it gets its saved polygon back before the command is
    // made. The command then starts from the shape before the drag, and only the copy carries the
    // new one.
    hotSpot->SetPolygon(m_saved);
    auto* copy = new HotSpot(*hotSpot);
    copy->SetPolygon(made);
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(copy, hotSpot, GetDescriptionId()));
    command->Execute(GetSelection(), true);
    m_tool.RebuildNodePositions();
}

void HotSpotGesture::Cancel()
{
    if (!m_bStarted || !GetHotSpot())
        return;
    m_bStarted = false;
    Show(m_saved);
}
