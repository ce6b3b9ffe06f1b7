/*
 * Inserts normal pages and can fill each from one source page. Do captures the source first,
 * inserts the pages singly or as spreads, and after each insertion gives the spread the source's
 * layers, then copies objects and guides onto the new page with an offset. It records page
 * positions, added guides, displaced layers and the page names before and after, and Undo and Redo
 * replay these records instead of copying again. Who frees the pages and displaced layers depends
 * on whether the step is currently undone.
 */
#include "commands/pages/InsertPageCmd.h"

#include <memory>
#include <optional>

#include "commands/CmdTransaction.h"
#include "commands/text/FacingRun.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/PageCopies.h"
#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/ObjectPosition.h"
#include "model/settings/ObjectPositions.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr UINT IDS_INSERT_PAGES = 1626;

// The guides of one direction that lie on the page.
std::vector<int> GuidesWithin(const Layer& layer, int vertical, const CRect& page)
{
    // A vertical guide is an x position and is held against left and right; a horizontal one is a
    // y position, held against top and bottom. Both ends count, so on a page from 0 to 600 guides
    // at 0 and 600 are kept and one at 601 is not.
    const int low = vertical ? page.left : page.top;
    const int high = vertical ? page.right : page.bottom;
    std::vector<int> positions;
    for (int i = 0; i < layer.GetGuideCount(vertical); ++i) {
        int position = 0;
        if (layer.GetGuide(vertical, i, position) && position >= low && position <= high)
            positions.push_back(position);
    }
    return positions;
}

// The index of the spread whose first page the page is, the spread count
// past the last page, or -1 inside a spread.
int SpreadBeginningAt(const DocModel& model, int pageIndex)
{
    // Past the last page the result is an insertion index at the end: with 3 spreads it is 3, one
    // beyond the last valid spread index.
    if (pageIndex > model.GetDocumentLastPageIndex(false))
        return model.GetSpreadCount();
    for (int i = 0; i < model.GetSpreadCount(); ++i)
        if (model.GetFirstPageIndex(model.GetSpread(i)) == pageIndex)
            return i;
    return -1;
}

// Null means the source layer was not merged into the target spread.
LayerInfo* MappedInfo(const InsertPageCmd::LayerMap& map, const LayerInfo* from)
{
    for (const auto& [source, target] : map)
        if (source == from)
            return target;
    return nullptr;
}

} // namespace

InsertPageCmd::InsertPageCmd(DornelDoc* document, Spread* master, int first, int sourcePage, int copyFlags, int count,
                             bool updateLinks)
    : PageCmd(document, first, count), m_pMaster(master), m_nSourcePage(sourcePage), m_nCopyFlags(copyFlags),
      m_LinkUpdater(document), m_bUpdateLinks(updateLinks)
{
    // The updater learns the inserted range here, but links change only when Do calls Apply, after
    // the pages exist.
    m_LinkUpdater.SetPagesInserted(first, count);
}

// Delegates with the same number, but since m_pSourceSpread is set, Do takes sourcePage as a
// position inside that spread and not as a document page index.
InsertPageCmd::InsertPageCmd(DornelDoc* document, Spread* master, int first, Spread* sourceSpread, int sourcePage,
                             int copyFlags, int count, bool updateLinks)
    : InsertPageCmd(document, master, first, sourcePage, copyFlags, count, updateLinks)
{
    m_pSourceSpread = sourceSpread;
}

InsertPageCmd::~InsertPageCmd()
{
    // Undone, the cleared layers are back in their spreads, which go with
    // the held pages; done, they are the command's.
    m_ClearedLayers.Clear(!m_bPagesHeld);
    if (m_bPagesHeld)
        DeleteHeldPositions();
}

CString InsertPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_PAGES);
}

void InsertPageCmd::Do()
{
    DocModel* model = GetModel();
    if (m_nCount < 1 || !model)
        return;
    m_NamesBefore.Capture(*m_pDocument);

    // Everything of the source is read before the first insertion, while
    // its index still names it.
    const bool withSource = m_nSourcePage >= 0;
    std::unique_ptr<ObjectPositions> objects;
    CRect sourceRect;
    std::vector<SourceLayer> layers;
    if (withSource) {
        Spread* spread = m_pSourceSpread;
        int within = m_nSourcePage;
        // A document-wide index is converted to one inside its spread: page 5 in a spread that
        // begins at page 4 becomes 1. If no spread is found, -1 fails the range check below and
        // nothing is captured.
        if (!spread) {
            spread = model->GetSpreadOfPage(m_nSourcePage, false);
            within = spread ? m_nSourcePage - model->GetFirstPageIndex(spread) : -1;
        }
        if (spread && within >= 0 && within < spread->GetPageCount()) {
            if (m_nCopyFlags & CopyObjects) {
                // The visitor is given the one page, so objects are gathered for that page and not
                // for the whole spread.
                OnPageVisitor visitor(spread, spread->GetPage(within), nullptr);
                visitor.VisitSpread(spread);
                objects = std::make_unique<ObjectPositions>();
                objects->CaptureSelection(visitor.Objects, true);
            }
            sourceRect = spread->GetPageRectChecked(within);
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                layers.push_back({layer->GetInfo(), GuidesWithin(*layer, 1, sourceRect),
                                  GuidesWithin(*layer, 0, sourceRect)});
        }
    }

    LayerMap map;
    // Runs after each insertion, while pageIndex names the page just added. Layers are replaced
    // only if the spread is wholly new, as a pair or as a single-page spread; a page that joined
    // an existing spread must leave the layers of its neighbours alone. The map is emptied because
    // its targets belong to this spread only.
    auto afterInsertion = [&](int pageIndex, bool wholeSpread) {
        if (!withSource)
            return;
        Spread* spread = model->GetSpreadOfPage(pageIndex, false);
        if (!spread)
            return;
        PrepareSpread(spread, wholeSpread || spread->GetPageCount() == 1, layers, map, !wholeSpread);
        CopySourcePage(pageIndex, objects.get(), sourceRect, layers, map);
        // Both pages of a new pair receive the same source page; the second call computes its own
        // offset.
        if (wholeSpread)
            CopySourcePage(pageIndex + 1, objects.get(), sourceRect, layers, map);
        map.clear();
    };

    // Stays open across all insertions and is closed by the reset below, before links and names
    // are read.
    std::optional<DocModel::PageInsertBatch> naming(std::in_place, *model);
    if (model->IsFacing()) {
        // The run is split into an optional single page, pairs and an optional single page. With a
        // lead, one pair and a trail starting at index 3, the insertions fall at 3, then 4 and 5,
        // then 6.
        const FacingRun run(m_nFirst, m_nCount, model->IsLeftStart());
        int index = m_nFirst;
        if (run.lead) {
            AddPosition(model->InsertPage(index, &m_Objects, m_pMaster));
            afterInsertion(index, false);
            ++index;
        }
        for (int i = 0; i < run.pairs; ++i) {
            // A site's spreads need not pair up (a site page is a whole
            // spread): a pair goes in as a spread only where one begins.
            const int spreadIndex = SpreadBeginningAt(*model, index);
            if (spreadIndex < 0) {
                for (int page = 0; page < 2; ++page, ++index) {
                    AddPosition(model->InsertPage(index, &m_Objects, m_pMaster));
                    afterInsertion(index, false);
                }
                continue;
            }
            AddPosition(model->InsertSpread(spreadIndex, m_pMaster));
            afterInsertion(index, true);
            index += 2;
        }
        if (run.trail) {
            AddPosition(model->InsertPage(index, &m_Objects, m_pMaster));
            afterInsertion(index, false);
        }
    } else {
        for (int i = 0; i < m_nCount; ++i) {
            AddPosition(model->InsertPage(m_nFirst + i, &m_Objects, m_pMaster));
            afterInsertion(m_nFirst + i, false);
        }
    }
    // The new pages are named before their links and names are read.
    naming.reset();

    if (m_bUpdateLinks)
        m_LinkUpdater.Apply();
    // Taken after the link update, so Redo can put back the final names without working them out
    // again.
    m_NamesAfter.CaptureSamePages(*m_pDocument, m_NamesBefore);
    SendPagesHint(false, PageHint::PagesInserted);
}

void InsertPageCmd::PrepareSpread(Spread* spread, bool clear, const std::vector<SourceLayer>& layers, LayerMap& map,
                                  bool selectNewLayers)
{
    // The displaced layers are disconnected, not deleted, because Undo reconnects them.
    // Disconnecting the first child each time ends the loop.
    if (clear) {
        // A fresh spread: its default layers make way for the source's.
        while (Tree* child = spread->GetFirstChild())
            m_ClearedLayers.Add(child->Disconnect());
    }
    std::vector<LayerInfo*> infos;
    for (const SourceLayer& layer : layers)
        infos.push_back(layer.info);
    spread->MergeLayers(infos, 0, map, selectNewLayers ? &m_Objects : nullptr);
}

void InsertPageCmd::CopySourcePage(int pageIndex, const ObjectPositions* objects, const CRect& sourceRect,
                                   const std::vector<SourceLayer>& layers, const LayerMap& map)
{
    CmdTransaction transaction(m_pDocument, CString());
    DocModel* model = GetModel();
    Spread* spread = model->GetSpreadOfPage(pageIndex, false);
    if (!spread)
        return;
    const int within = pageIndex - model->GetFirstPageIndex(spread);
    const CRect pageRect = spread->GetPageRectChecked(within);
    // Offset between the two pages within their spreads. With the source's left edge at 0 and the
    // new page's at 600, dx is 600 and a guide at 50 lands at 650.
    const LONG dx = pageRect.left - sourceRect.left;
    const LONG dy = pageRect.top - sourceRect.top;

    if (objects && !objects->IsEmpty() && (m_nCopyFlags & CopyObjects)) {
        // The selection is rebuilt in capture order, so that owned[i] is the copy of the object in
        // record i.
        Selection originals(m_pDocument);
        for (int i = 0; i < objects->GetCount(); ++i)
            originals.AddObject(objects->GetAt(i)->GetObject(), true);
        // Each copy is freed unless it reaches the page, however the
        // copying ends.
        std::vector<std::unique_ptr<DrawObject>> owned = PageCopies::Duplicate(originals);
        // Looks for a copy that is its own merge area. It is never inserted itself and is freed
        // with owned, but its transform is needed for copies that fall back to the last layer.
        DrawObject* mergeArea = nullptr;
        for (std::size_t i = 0; i < owned.size() && !mergeArea; ++i)
            if (owned[i]->GetMergeArea() == owned[i].get())
                mergeArea = owned[i].get();
        for (int i = 0; i < static_cast<int>(owned.size()); ++i) {
            DrawObject* copy = owned[static_cast<std::size_t>(i)].get();
            if (copy->GetMergeArea() == copy)
                continue;
            const ObjectPosition* recorded = objects->GetAt(i);
            // Starts from the transform recorded at capture, then shifts it by the page offset.
            V2DLtGeneral transform = recorded->GetTransform();
            transform += V2DLtTranslate(double(dx), double(dy));
            copy->SetTransform(transform);
            const auto* originalLayer = dynamic_cast<const Layer*>(recorded->GetObject()->GetParent());
            Layer* target = originalLayer ? spread->FindLayer(MappedInfo(map, originalLayer->GetInfo())) : nullptr;
            // Reached when the original's parent is not a layer or its layer has no counterpart.
            // The last layer takes the copy, and the merge area's world transform is applied to it
            // as well.
            if (!target) {
                target = spread->GetLastLayer();
                if (mergeArea)
                    copy->ApplyTransform(mergeArea->GetWorldTransform(), 0);
            }
            if (!target)
                continue;
            // Ownership leaves owned only here, once a target is certain; copies skipped above are
            // still freed. The raw pointer copy stays in use for the relinking that follows the
            // insertion.
            Kernel::CPtr<DocumentCmd> insert(new InsertObject(owned[static_cast<std::size_t>(i)].release(), target, false));
            transaction.DoDocumentCmd(insert);
            copy->RelinkChildren();
        }
    }

    for (const SourceLayer& source : layers) {
        Layer* target = spread->FindLayer(MappedInfo(map, source.info));
        if (!target)
            continue;
        if (m_nCopyFlags & CopyObjects) {
            for (const int x : source.vertical)
                AddGuide(target, 1, x + dx);
            for (const int y : source.horizontal)
                AddGuide(target, 0, y + dy);
        }
        target->SetMasterSpread(static_cast<unsigned>(within), m_pMaster);
    }
    if (!(m_nCopyFlags & KeepFirstLayerMaster))
        if (Layer* first = spread->GetNextLayer())
            first->SetMasterSpread(static_cast<unsigned>(within), m_pMaster);
}

void InsertPageCmd::AddGuide(Layer* layer, int vertical, int position)
{
    // A guide already there stays when the pages go.
    int index = -1;
    // Only guides this command really added are recorded, so Undo cannot remove one that was there
    // before.
    if (layer->FindGuide(vertical, position, index))
        return;
    layer->AddGuide(vertical, position);
    m_AddedGuides.push_back({layer, vertical, position});
}

void InsertPageCmd::RemoveAddedGuides()
{
    for (auto it = m_AddedGuides.rbegin(); it != m_AddedGuides.rend(); ++it)
        it->layer->RemoveGuideAtPosition(it->vertical, it->position);
}

// Adds the recorded guides without searching first, since Undo has removed exactly these.
void InsertPageCmd::AddGuidesAgain()
{
    for (const AddedGuide& guide : m_AddedGuides)
        guide.layer->AddGuide(guide.vertical, guide.position);
}

// Takes the structure apart in the reverse order of Redo: guides, displaced layers, pages from
// last to first, then the recorded objects. The layers must be back in their spreads before the
// pages leave, because from then on they are freed with the held pages.
void InsertPageCmd::Undo()
{
    if (m_nCount < 1)
        return;
    RemoveAddedGuides();
    m_ClearedLayers.ReconnectAll();
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        it->Remove();
    DisconnectObjects();
    if (m_bUpdateLinks)
        m_LinkUpdater.Revert();
    m_NamesBefore.Restore(*m_pDocument);
    m_bPagesHeld = true;
    SendPagesHint(false, PageHint::PagesDeleted);
}

// Objects return before the pages, and the default layers are taken out again only once their
// spreads are back. Clearing m_bPagesHeld makes the destructor leave the pages alone and free the
// displaced layers instead.
void InsertPageCmd::Redo()
{
    if (m_nCount < 1)
        return;
    ReconnectObjects();
    for (PagePosition& position : m_Positions)
        position.Restore();
    m_ClearedLayers.DisconnectAll();
    AddGuidesAgain();
    if (m_bUpdateLinks)
        m_LinkUpdater.Reapply();
    m_NamesAfter.Restore(*m_pDocument);
    m_bPagesHeld = false;
    SendPagesHint(false, PageHint::PagesInserted);
}
