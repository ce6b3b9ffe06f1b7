/*
 * Moves the selection with the pointer or, with Ctrl, moves copies in its place. Start may open
 * m_pCopying, insert the copies through it and select them. Each Move(true) then shifts the
 * selection as a preview, while Move(false) tries out the landing place, goes back to the start
 * and records the real move. m_pCopying stays open from the press to the release, so the inserts
 * and the move share it. It is closed by a plain reset, or abandoned through DropCopies when the
 * drag moved nothing, was refused or was cancelled.
 */
#include "tools/gestures/MoveGesture.h"

#include <QSet>

#include "app/tile/TileEngine.h"
#include "app/view/AttachedObjectDetacher.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/PasteboardSpread.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

namespace {

// These refusal codes are message ids that Move passes unchanged to the message box; 0 is kept for
// a move that may go.
constexpr UINT kLayerLockedOrHidden = 3571;
constexpr UINT kRepeatingAreaOnMaster = 3957;
constexpr UINT kSecondRepeatingArea = 3958;
// Not a message: the tiled pasteboard takes nothing, and says nothing.
constexpr UINT kDropSilently = 1;

// A repeating area on the spread other than the one being moved.
bool HoldsOtherMergeArea(Spread* spread, const DrawObject* moved)
{
    InfoVisitor visitor(spread->GetDocument(), false, false);
    visitor.VisitSpread(spread);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        const DrawObject* object = visitor.Objects.GetAt(i);
        // The moved area is left out by address, so setting it down on the spread it already
        // belongs to does not count as a second one.
        if (object != moved && dynamic_cast<const MergeArea*>(object))
            return true;
    }
    return false;
}

} // namespace

MoveGesture::MoveGesture(SelectTool& tool) : TransformGesture(tool, false, true)
{
}

MoveGesture::~MoveGesture()
{
    // A drag cut short without its end keeps no copies.
    if (m_pCopying)
        DropCopies();
}

void MoveGesture::Start(UINT flags)
{
    DornelView* view = View();
    const LayerInfo* current = view ? view->GetPrimaryLayerInfo() : nullptr;
    // Without a visible, unlocked current layer Ctrl has no effect, and the originals themselves
    // are dragged.
    if ((flags & ViewInput::MK_CONTROL) && current && current->m_Visible && !current->m_Locked) {
        m_pCopying = std::make_unique<CmdTransaction>(view->GetDornelDoc(), true, CString());
        if (!Duplicate())
            DropCopies();
    }
    // This comes after Duplicate, so the base class starts its drag with the copies already
    // selected instead of the originals.
    TransformGesture::Start(flags);
}

void MoveGesture::EndMovedOut()
{
    constexpr LONG kHintBeforeChange = 6;
    constexpr LONG kHintAfterChange = 7;
    Selection* selection = GetSelection();
    DornelDoc* document = View() ? View()->GetDornelDoc() : nullptr;
    if (document && selection)
        document->UpdateAllViews(nullptr, kHintBeforeChange, selection);
    RestoreDragPositions(true);
    if (document && selection)
        document->UpdateAllViews(nullptr, kHintAfterChange, selection);
    // The copies' part closes with them in it.
    m_pCopying.reset();
    // The transaction was reset without Abandon, which keeps the copies. With both pointers empty,
    // neither Cancel nor the destructor can drop them later.
    m_pOriginals.reset();
    CloseViewUpdate();
}

void MoveGesture::Cancel()
{
    // The base class cancels first, while the copies are still selected; dropping them beforehand
    // would leave it working on the originals.
    TransformGesture::Cancel();
    if (m_pCopying)
        DropCopies();
}

bool MoveGesture::Duplicate()
{
    DornelView* view = View();
    Selection* selection = GetSelection();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // A repeating area is never copied this way.
    if (!selection || !document || selection->IsEmpty() || selection->GetMergeArea())
        return false;
    Selection copies(document);
    // The counts must match because the loop below pairs copy i with original i to find its
    // spread.
    if (!selection->DuplicateInto(copies) || copies.GetCount() != selection->GetCount())
        return false;
    // This is set only once copying has succeeded. After an earlier refusal it stays null, which
    // tells DropCopies that the selection was never changed.
    m_pOriginals = std::make_unique<Selection>(*selection);
    // The names in use, the originals' among them.
    QSet<CString> names;
    DrawObjectListVisitor objects;
    objects.VisitDocument(document);
    for (int i = 0; i < static_cast<int>(objects.Objects.GetSize()); ++i)
        if (const DrawObject* object = objects.Objects.GetAt(i); object && !object->GetObjectID().IsEmpty())
            names.insert(object->GetObjectID());
    HtmlIdAllocator* ids = document->GetHtmlIds();
    for (int i = 0; i < copies.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        auto* spread = dynamic_cast<Spread*>(selection->GetAt(i)->GetSpread());
        Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
        if (!layer) {
            delete copy;
            continue;
        }
        // An id is replaced when it is empty or already taken. A copy of an object called "a"
        // still carries "a", finds it among the names and gets a new one.
        if (ids && (copy->GetObjectID().IsEmpty() || names.contains(copy->GetObjectID()))) {
            // A form control named after its id takes the new id as its name.
            ids->ReassignId(copy);
            ids->RecordExportName(copy);
        }
        // Recording the final id makes the copies that follow avoid this one as well as the
        // originals.
        names.insert(copy->GetObjectID());
        // Inserting through the open transaction is what lets DropCopies take the copy back with
        // Abandon.
        m_pCopying->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(copy, layer, false)));
        copy->InvalidateBounds(0);
    }
    // The copies take the selection's place directly: going through the
    // view would switch the tool off and end the drag.
    view->BeginToolUpdate();
    for (int i = 0; i < copies.GetCount(); ++i)
        selection->Select(copies.GetAt(i), i == 0, true, true);
    Tool().RefreshTextSelection();
    Tool().OnSelectionChanged();
    view->EndToolUpdate();
    return true;
}

// Needs an open m_pCopying, which every caller makes sure of. The inserts are abandoned before the
// selection is refilled from m_pOriginals; with no saved originals the selection is left alone.
void MoveGesture::DropCopies()
{
    m_pCopying->Abandon();
    m_pCopying.reset();
    if (Selection* selection = GetSelection(); selection && m_pOriginals) {
        selection->Clear();
        for (int i = 0; i < m_pOriginals->GetCount(); ++i)
            selection->Select(m_pOriginals->GetAt(i), false, false, true);
        Tool().OnSelectionChanged();
    }
    m_pOriginals.reset();
}

void MoveGesture::EndCopying()
{
    if (!m_pCopying)
        return;
    // Copies that were not moved stay where they were: none.
    if (!m_bMoved) {
        DropCopies();
        return;
    }
    // A move was recorded, so the transaction is closed without Abandon and the saved originals
    // are no longer needed.
    m_pCopying.reset();
    m_pOriginals.reset();
}

void MoveGesture::RunEntryPoint(bool inProgress)
{
    Tool().MoveSelection(inProgress);
}

CPoint MoveGesture::Translation()
{
    // The offset is measured from the press, not from the last step: a press at (100, 100) and a
    // pointer at (130, 90) give (30, -10) before snapping.
    const CPoint offset = Tool().GetDragPoint() - Tool().GetDragStart();
    return Snapper::SnapSelectionMove(*View(), *GetSelection(), offset.x, offset.y, SelectTool::kDragSnapKinds, 3);
}

void MoveGesture::Move(bool inProgress)
{
    DornelDoc* document = View() ? View()->GetDornelDoc() : nullptr;
    if (!document || !BeginStep(inProgress))
        return;
    Selection* selection = GetSelection();
    // The translation left pending by the last step is replaced before Translation hands the
    // selection to the snapper.
    selection->SetPendingTransform(V2DLtGeneral());
    const CPoint offset = Translation();
    const V2DLtTranslate translation(offset.x, offset.y);
    if (inProgress) {
        // A preview step runs directly on the selection and not through a transaction, so
        // intermediate positions are not recorded.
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
        // The trial move exists only for CheckContainers, which looks at where the objects now
        // are; it bypasses the transaction and updates no views.
        probe->SetUpdateViews(false);
        probe->Execute(selection, false);
        selection->ResetCachedState();
        const UINT refusal = CheckContainers();
        // The trial is undone whatever the answer. The recorded command must start from the
        // original positions, or the offset would be applied twice: 30 units would become 60.
        RestoreDragPositions(false);
        if (refusal == 0) {
            Kernel::CPtr<TransformSelectionCmd> move(
                new TransformSelectionCmd(TransformSelectionCmd::Move, translation, false));
            move->SetUpdateAnchor(true);
            transaction.DoSelectionCmd(move, selection);
            // Set only for a recorded move. After a refusal or a zero offset it stays false, and
            // EndCopying then drops the copies.
            m_bMoved = true;
        } else if (refusal != kDropSilently) {
            MessageBoxService::Show(refusal, MB_ICONWARNING);
        }
    }
    // The inner transaction has already ended with its block, so the outer one opened for copying
    // is closed after it.
    if (!inProgress)
        EndCopying();
    Settle();
}

UINT MoveGesture::CheckContainers()
{
    Selection* selection = GetSelection();
    // The first object refused decides for the whole selection; the move is never carried out in
    // part.
    for (int i = 0; i < selection->GetCount(); ++i)
        if (const UINT refusal = CheckContainer(selection->GetAt(i)))
            return refusal;
    return 0;
}

bool MoveGesture::RefusesDrops(const Layer* layer)
{
    return AttachedObjectDetacher::RefusesDrops(layer);
}

UINT MoveGesture::CheckContainer(DrawObject* object)
{
    TileEngine* engine = Engine();
    DornelView* view = View();
    if (!engine || !view || !object)
        return 0;
    // The container is looked up for the object's present position, so the answer is about the
    // drop only while the trial move is in force.
    auto* spread = dynamic_cast<Spread*>(engine->FindDropContainer(object));
    if (spread && RefusesDrops(view->GetPrimaryLayer(spread)))
        return kLayerLockedOrHidden;
    if (dynamic_cast<PasteboardSpread*>(spread) && !engine->IsNotTiled())
        return kDropSilently;
    if (dynamic_cast<MergeArea*>(object)) {
        // An ordinary object that lands on no spread is let through with 0, but a repeating area
        // needs one and is refused.
        if (!spread)
            return kLayerLockedOrHidden;
        if (spread->IsMasterSpread())
            return kRepeatingAreaOnMaster;
        if (HoldsOtherMergeArea(spread, object))
            return kSecondRepeatingArea;
    }
    return 0;
}
