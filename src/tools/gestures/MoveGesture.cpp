#include "tools/gestures/MoveGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/PasteboardSpread.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/visitors/InfoVisitor.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/MessageBoxService.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

namespace {

constexpr UINT kLayerLockedOrHidden = 3571;
constexpr UINT kRepeatingAreaOnMaster = 3957;
constexpr UINT kSecondRepeatingArea = 3958;
// Not a message: the tiled pasteboard takes nothing, and says nothing.
constexpr UINT kDropSilently = 1;

bool EditAllLayers()
{
    int value = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), value);
    return value != 0;
}

// A repeating area on the spread other than the one being moved.
bool HoldsOtherMergeArea(Spread* spread, const DrawObject* moved)
{
    InfoVisitor visitor(spread->GetDocument(), false, false);
    visitor.VisitSpread(spread);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        const DrawObject* object = visitor.Objects.GetAt(i);
        if (object != moved && dynamic_cast<const MergeArea*>(object))
            return true;
    }
    return false;
}

} // namespace

MoveGesture::MoveGesture(SelectTool& tool) : TransformGesture(tool, false, true)
{
}

void MoveGesture::RunEntryPoint(bool inProgress)
{
    Tool().MoveSelection(inProgress);
}

CPoint MoveGesture::Translation()
{
    const CPoint offset = Tool().GetDragPoint() - Tool().GetDragStart();
    return Snapper::SnapSelectionMove(*View(), *GetSelection(), offset.x, offset.y, SelectTool::kDragSnapKinds, 3);
}

void MoveGesture::Move(bool inProgress)
{
    DornelDoc* document = View() ? View()->GetDornelDoc() : nullptr;
    if (!document || !BeginStep(inProgress))
        return;
    Selection* selection = GetSelection();
    selection->SetPendingTransform(V2DLtGeneral());
    const CPoint offset = Translation();
    const V2DLtTranslate translation(offset.x, offset.y);
    if (inProgress) {
        Kernel::CPtr<TransformSelectionCmd> step(
            new TransformSelectionCmd(TransformSelectionCmd::Move, translation, false));
        step->SetUpdateViews(false);
        step->Execute(selection, false);
        selection->SetPendingTransform(translation);
        Tool().OfferSnapCandidates(selection->GetBounds());
        PrepareFeedback();
    } else if (offset != CPoint(0, 0)) {
        // A press let go where it began moves nothing and records nothing.
        CmdTransaction transaction(document, true, CString());
        // Every object is judged where the move puts it.
        Kernel::CPtr<TransformSelectionCmd> probe(
            new TransformSelectionCmd(TransformSelectionCmd::Move, translation, false));
        probe->SetUpdateViews(false);
        probe->Execute(selection, false);
        selection->ResetCachedState();
        const UINT refusal = CheckContainers();
        RestoreDragPositions(false);
        if (refusal == 0) {
            Kernel::CPtr<TransformSelectionCmd> move(
                new TransformSelectionCmd(TransformSelectionCmd::Move, translation, false));
            move->SetUpdateAnchor(true);
            transaction.DoSelectionCmd(move, selection);
        } else if (refusal != kDropSilently) {
            MessageBoxService::Show(refusal, MB_ICONWARNING);
        }
        Settle();
        return;
    }
    Settle();
}

UINT MoveGesture::CheckContainers()
{
    Selection* selection = GetSelection();
    for (int i = 0; i < selection->GetCount(); ++i)
        if (const UINT refusal = CheckContainer(selection->GetAt(i)))
            return refusal;
    return 0;
}

UINT MoveGesture::CheckContainer(DrawObject* object)
{
    TileEngine* engine = Engine();
    DornelView* view = View();
    if (!engine || !view || !object)
        return 0;
    auto* spread = dynamic_cast<Spread*>(engine->FindDropContainer(object));
    if (spread && !EditAllLayers()) {
        const Layer* primary = view->GetPrimaryLayer(spread);
        const LayerInfo* info = primary ? primary->GetInfo() : nullptr;
        if (info && (!info->m_Visible || info->m_Locked))
            return kLayerLockedOrHidden;
    }
    if (dynamic_cast<PasteboardSpread*>(spread) && !engine->IsNotTiled())
        return kDropSilently;
    if (dynamic_cast<MergeArea*>(object)) {
        if (!spread)
            return kLayerLockedOrHidden;
        if (spread->IsMasterSpread())
            return kRepeatingAreaOnMaster;
        if (HoldsOtherMergeArea(spread, object))
            return kSecondRepeatingArea;
    }
    return 0;
}
