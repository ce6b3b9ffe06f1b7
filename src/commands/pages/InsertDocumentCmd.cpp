/*
 * Copies the pages of one document into another as a single undoable step. Do makes room with a
 * nested page insertion, then duplicates the objects of each source page, moves them to the target
 * page, adds layers or groups as asked and joins copied text frames into chains again. What
 * reaches the target is recorded in m_Inserted, and changed page rectangles in m_PageRects. Undo
 * and Redo work from those two records alone; the nested page, style and layer commands were
 * handed to a transaction and are not replayed here.
 */
#include "commands/pages/InsertDocumentCmd.h"

#include <algorithm>
#include <stdexcept>

#include "commands/CmdTransaction.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr UINT IDS_INSERT_DOCUMENT = 1615;
constexpr UINT IDS_INSERTING_DOCUMENT = 1616;
constexpr LONG kHintDeselect = 5;
constexpr LONG kHintBeforeChange = 6;
constexpr LONG kHintAfterChange = 7;
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr int kCopyObjects = 1;

} // namespace

InsertDocumentCmd::InsertDocumentCmd(DornelDoc* target, int pageIndex, int placement, bool groupPerPage,
                                     bool keepPageSize, DornelDoc* source)
    : m_pTarget(target), m_pSource(source), m_nPageIndex(pageIndex), m_nPlacement(placement),
      m_bGroupPerPage(groupPerPage), m_bKeepPageSize(keepPageSize), m_Inserted(target)
{
    // The rest of the command uses the target without a null test, and Do uses the source in the
    // same way.
    if (!target || !source)
        throw std::invalid_argument("a document's pages are inserted into another");
}

// Redo empties m_Connections, so a command destroyed while its copies are in the document deletes
// none of them.
InsertDocumentCmd::~InsertDocumentCmd()
{
    // Undone: the copies are out of the document and go with the command.
    for (auto& connection : m_Connections) {
        if (connection)
            connection->DeleteNode();
    }
}

CString InsertDocumentCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_DOCUMENT);
}

void InsertDocumentCmd::Do()
{
    m_bUndone = false;
    InsertPages();

    const int sourcePages = m_pSource->GetPageCount();
    const DocModel* sourceModel = m_pSource->GetDocModel();
    DocModel* targetModel = m_pTarget->GetDocModel();
    // The same condition as in InsertPages, and the two must agree. Five source pages put before
    // page 4 of such a target give six new pages, 4 to 9; with extra 1 the source fills 5 to 9 and
    // page 4 stays without copies.
    const int extra = targetModel && targetModel->IsFacing() && sourcePages % 2 == 1 && sourceModel &&
                              !sourceModel->IsLeftStart() && sourcePages > 1
                          ? 1
                          : 0;
    // Takes the progress calls when the target has no progress of its own, so that the code below
    // needs no null tests.
    DNProgress quiet;
    DNProgress& progress = m_pTarget->GetProgress() ? *m_pTarget->GetProgress() : quiet;
    progress.SetStatusBar(LoadResString(IDS_INSERTING_DOCUMENT));
    progress.SetRange(0, sourcePages, 1);
    progress.Start();
    // The first source page lands on the reference page itself with
    // placement 1, on the first new page otherwise.
    const int firstTarget = m_nPlacement == OnPage ? m_nPageIndex : m_nFirstInserted;
    for (int i = 0; i < sourcePages; ++i) {
        CopyPage(firstTarget + extra + i, i);
        progress.Step();
    }
    // The source is not needed past Do: its owner may close it.
    m_pSource = nullptr;

    SendPagesHint(kHintPagesInserted);
    SendHint(kHintBeforeChange, &m_Inserted);
    SendHint(kHintAfterChange, &m_Inserted);
    progress.Finish();
}

void InsertDocumentCmd::InsertPages()
{
    const int sourcePages = m_pSource->GetPageCount();
    // Placement 1 puts the first source page on the reference page, so the
    // new pages follow it.
    m_nFirstInserted = m_nPlacement == BeforePage ? m_nPageIndex : m_nPageIndex + 1;
    // With reference page 4 and three source pages, BeforePage gives new pages 4 to 6, OnPage
    // gives 5 and 6, and the remaining placement gives 5 to 7, before a facing target adds its
    // extra page.
    m_nInsertedPages = m_nPlacement == OnPage ? sourcePages - 1 : sourcePages;
    const DocModel* sourceModel = m_pSource->GetDocModel();
    const DocModel* targetModel = m_pTarget->GetDocModel();
    // A facing target that shifts an odd source by a page needs one page
    // more, or the last source page lands past the new pages.
    if (targetModel && targetModel->IsFacing() && sourcePages % 2 == 1 && sourceModel &&
        !sourceModel->IsLeftStart() && sourcePages > 1)
        ++m_nInsertedPages;
    // A single source page placed on the reference page needs no new page.
    if (m_nInsertedPages < 1)
        return;
    Spread* master = m_pTarget->GetMasterSpreadCount() > 0 ? m_pTarget->GetMasterSpread(0) : nullptr;
    CmdTransaction transaction(m_pTarget, CString());
    m_Nested.emplace_back(
        new InsertPageCmd(m_pTarget, master, m_nFirstInserted, -1, kCopyObjects, m_nInsertedPages, true));
    transaction.DoDocumentCmd(m_Nested.back());
}

void InsertDocumentCmd::CopyPage(int targetPage, int sourcePage)
{
    Spread* spread = m_pSource->GetDocModel()->GetSpreadOfPage(sourcePage, false);
    if (!spread)
        return;
    // A null source layer makes CopyPageLayer use the target's last layer instead of adding one,
    // so grouped pages and single-layer spreads leave the target's layers as they are.
    if (m_bGroupPerPage || spread->GetLayerCount() == 1) {
        CopyPageLayer(targetPage, sourcePage, nullptr, 0);
        return;
    }
    int position = 0;
    // Each source layer gets its own target layer, at positions 0, 1, 2 and so on in the order of
    // the source.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        CopyPageLayer(targetPage, sourcePage, layer, position++);
}

void InsertDocumentCmd::CopyPageLayer(int targetPage, int sourcePage, Layer* sourceLayer, int layerPosition)
{
    DocModel* sourceModel = m_pSource->GetDocModel();
    DocModel* targetModel = m_pTarget->GetDocModel();
    Spread* sourceSpread = sourceModel->GetSpreadOfPage(sourcePage, false);
    Page* sourceRecord = sourceModel->GetPage(sourcePage, false);
    Spread* targetSpread = targetModel->GetSpreadOfPage(targetPage, false);
    Page* targetRecord = targetModel->GetPage(targetPage, false);
    if (!sourceSpread || !sourceRecord || !targetSpread || !targetRecord)
        return;

    // When the target page takes over the source rectangle, the copies already fit and the offset
    // stays zero. Otherwise they move by the difference of the top left corners: from a page at x
    // 100 to one at x 700 the shift is 600.
    CPoint offset(0, 0);
    if (m_bKeepPageSize)
        SetPageRect(targetRecord, sourceRecord->GetRect());
    else
        offset = targetRecord->GetRect().TopLeft() - sourceRecord->GetRect().TopLeft();

    OnPageVisitor found(sourceSpread, sourceRecord, sourceLayer);
    found.VisitSpread(sourceSpread);
    // Leaving here also means that a source layer with nothing on this page adds no layer to the
    // target.
    if (found.Objects.IsEmpty())
        return;
    Selection copies(m_pTarget);
    // Made for the target: their styles are the target's, or copies that
    // join its sheet in the step below.
    IObjectDuplicator::DuplicateFor(copies, found.Objects, m_pSource);
    RelinkFrames(found.Objects, copies);

    GroupObject* group = nullptr;
    // Copies that never reached the document are freed with the group.
    auto dropUnplaced = [&copies, &group] {
        // Loose copies are listed before the group is deleted. Copies already in the group have it
        // as their parent and go with it, so asking for their parent afterwards would read freed
        // memory.
        std::vector<DrawObject*> loose;
        for (int i = 0; i < copies.GetCount(); ++i) {
            if (!copies.GetAt(i)->GetParent())
                loose.push_back(copies.GetAt(i));
        }
        if (group && !group->GetParent())
            delete group;
        for (DrawObject* copy : loose)
            delete copy;
    };
    try {
        CmdTransaction transaction(m_pTarget, CString());
        // The source's styles join the target with the copies, in the step.
        std::vector<DrawObject*> placed;
        for (int i = 0; i < copies.GetCount(); ++i)
            placed.push_back(copies.GetAt(i));
        ObjectStyleSheetCmd::AddMissingStyles(transaction, m_pTarget, placed);
        Layer* layer = nullptr;
        if (sourceLayer) {
            // A typed pointer is kept beside the one in m_Nested, because the new layer is read
            // from the command after it has run.
            Kernel::CPtr<LayerCmd> add(
                new LayerCmd(targetSpread, LayerCmd::AddLayer, layerPosition, sourceLayer->GetInfo()));
            m_Nested.emplace_back(add.get());
            transaction.DoDocumentCmd(m_Nested.back());
            // The copies go to the layer made for them, wherever it stands;
            // the spread's top layer may be one the page had (a non-printing
            // one).
            if (add->GetLayer() && add->GetLayer()->GetParent() == targetSpread)
                layer = add->GetLayer();
        }
        // Reached with no source layer, or when the added layer did not end up in the target
        // spread.
        if (!layer)
            layer = targetSpread->GetLastLayer();
        if (!layer) {
            dropUnplaced();
            return;
        }
        group = m_bGroupPerPage ? new GroupObject : nullptr;
        const V2DLtTranslate shift(offset.x, offset.y);
        for (int i = 0; i < copies.GetCount(); ++i) {
            DrawObject* copy = copies.GetAt(i);
            // The shift comes before grouping, so that the group's origin is worked out from the
            // copies at their final place.
            copy->SetTransform(copy->GetTransform() + shift);
            if (group)
                group->AppendChild(copy);
            else
                AddObject(layer, copy);
        }
        if (group) {
            group->SetOriginToBBox();
            // For a grouped page just the group is recorded, not its members, so Undo disconnects
            // one node for that page.
            AddObject(layer, group);
        }
    } catch (...) {
        // Unwinding has already destroyed the transaction at this point; copies that have a parent
        // are left to it.
        dropUnplaced();
        throw;
    }
}

// Rebuilds the frame chains among the copies, pairing sources and copies by index, so both
// selections must be in the same order. The map lasts for the whole of Do, which lets a chain run
// across pages. A link is made when its second end arrives: for A followed by B, copying A finds
// no B in the map, and copying B then finds A and joins the two copies.
void InsertDocumentCmd::RelinkFrames(const Selection& sources, const Selection& copies)
{
    for (int i = 0; i < copies.GetCount(); ++i) {
        auto* copy = dynamic_cast<Frame*>(copies.GetAt(i));
        if (!copy)
            continue;
        auto* source = dynamic_cast<Frame*>(sources.GetAt(i));
        if (!source) {
            VCAssertFailed("Verify failed", "InsertDocumentCmd::RelinkFrames", "InsertDocumentCmd", 205);
            continue;
        }
        if (Frame* previous = source->GetPrevFrame()) {
            const auto it = m_FrameMap.find(previous);
            if (it != m_FrameMap.end())
                JoinFrames(it->second, copy);
        }
        if (Frame* next = source->GetNextFrame()) {
            const auto it = m_FrameMap.find(next);
            if (it != m_FrameMap.end())
                JoinFrames(copy, it->second);
        }
        m_FrameMap[source] = copy;
    }
}

void InsertDocumentCmd::JoinFrames(Frame* first, Frame* next)
{
    FrameLayout* into = first->GetFrameLayout();
    FrameLayout* from = next->GetFrameLayout();
    // A link can be met twice, from either end, so a pair that is already joined is left alone.
    if (!into || !from || first->GetNextFrame() == next)
        return;
    // Holds the layout while its frames leave it, since it is still used after the last one has
    // gone.
    Kernel::CPtr<FrameLayout> keep(from);
    int at = into->IndexOfFrame(first) + 1;
    if (into == from) {
        into->RemoveFrame(next);
        // The index is read again, as removing a frame may have moved the first one: in the order
        // next, x, first, the first frame drops from 2 to 1, and the next one belongs at 2, not at
        // 3.
        into->InsertFrame(into->IndexOfFrame(first) + 1, next);
        return;
    }
    // The next frame and every frame after it in its own chain move over.
    std::vector<Frame*> moving;
    // Listed before the first move, because each removal shifts the indices. For a chain P, Q, R
    // with Q as the next frame, Q and R move and P stays; a frame that is not found gives a
    // negative index and moves nothing.
    for (int i = from->IndexOfFrame(next); i >= 0 && i < from->GetFrameCount(); ++i)
        moving.push_back(from->GetFrame(i));
    for (Frame* frame : moving) {
        from->RemoveFrame(frame);
        into->InsertFrame(at++, frame);
    }
    // A layout without frames has nowhere to show its story, so the story is taken out of the
    // root.
    if (from->GetFrameCount() == 0) {
        if (Story::CStory* story = from->GetStory())
            story->RemoveFromRoot();
    }
}

// Objects must enter the target through here, or Undo would not know of them and would leave them
// behind.
void InsertDocumentCmd::AddObject(Layer* layer, DrawObject* object)
{
    layer->AddObject(object, true);
    m_Inserted.AddObject(object, true);
}

void InsertDocumentCmd::SetPageRect(Page* page, const CRect& rect)
{
    // One record a page, holding the rectangle it had before the step.
    const bool recorded = std::any_of(m_PageRects.begin(), m_PageRects.end(),
                                      [page](const auto& entry) { return entry.first == page; });
    // A page is set once for each source layer copied to it; a second record would hold the
    // source's rectangle instead of the original one.
    if (!recorded)
        m_PageRects.emplace_back(page, page->GetRect());
    page->SetRect(rect);
}

// An exchange, not a plain restore: Undo puts the old rectangles in and keeps the new ones, and
// the same call in Redo turns that round.
void InsertDocumentCmd::SwapPageRects()
{
    for (auto it = m_PageRects.rbegin(); it != m_PageRects.rend(); ++it) {
        const CRect other = it->first->GetRect();
        it->first->SetRect(it->second);
        it->second = other;
    }
}

void InsertDocumentCmd::Undo()
{
    SendHint(kHintBeforeChange, &m_Inserted);
    SendHint(kHintDeselect, &m_Inserted);
    m_Connections.clear();
    m_Connections.resize(static_cast<std::size_t>(m_Inserted.GetCount()));
    // Objects leave last first but are stored at their own index, so Redo reconnects them from the
    // first up: 2, 1, 0 on the way out, 0, 1, 2 on the way in.
    for (int i = m_Inserted.GetCount() - 1; i >= 0; --i)
        m_Connections[static_cast<std::size_t>(i)].reset(m_Inserted.GetAt(i)->Disconnect());
    SwapPageRects();
    m_bUndone = true;
    SendHint(kHintAfterChange, &m_Inserted);
    SendPagesHint(kHintPagesDeleted);
}

void InsertDocumentCmd::Redo()
{
    m_bUndone = false;
    for (auto& connection : m_Connections) {
        if (connection)
            connection->Reconnect();
    }
    // The objects belong to the document again; connections kept here would make the destructor
    // delete them.
    m_Connections.clear();
    SwapPageRects();
    SendHint(kHintBeforeChange, &m_Inserted);
    SendHint(kHintAfterChange, &m_Inserted);
    SendPagesHint(kHintPagesInserted);
}

void InsertDocumentCmd::SendPagesHint(LONG hint)
{
    // The hint object lives just for this call, so a view may not keep the pointer.
    PagesHint pages(m_pTarget, false, m_nFirstInserted, m_nInsertedPages);
    SendHint(hint, &pages);
}

void InsertDocumentCmd::SendHint(LONG hint, CObject* object)
{
    m_pTarget->UpdateAllViews(nullptr, hint, object);
}
