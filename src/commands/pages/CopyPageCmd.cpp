/*
 * Copies the layers, master links, guides, layout and objects of one page to another page, which
 * may lie in a different document. CopyPage works in that order, since masters, guides and objects
 * need their target layers to exist first. Undo deletes the objects, takes out the added layers
 * and reconnects the cleared ones; Redo runs these steps backwards with the very same objects. A
 * non-null m_pRemoval means the copy is currently undone, and both Redo and the destructor decide
 * by it.
 */
#include "commands/pages/CopyPageCmd.h"

#include <algorithm>
#include <memory>

#include "commands/objects/DeleteCmd.h"
#include "commands/pages/PageCopies.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/geom/V2DLtTranslate.h"

CopyPageCmd::CopyPageCmd(DornelDoc* sourceDocument, int sourcePage, DornelDoc* targetDocument, int targetPage)
    : m_pSourceDocument(sourceDocument), m_pTargetDocument(targetDocument), m_nSourcePage(sourcePage),
      m_nTargetPage(targetPage)
{
}

CopyPageCmd::~CopyPageCmd()
{
    // Whichever layers stand out of the document are the command's: undone,
    // the ones it added; done, the ones that made way.
    const bool undone = m_pRemoval != nullptr;
    m_ClearedLayers.Clear(!undone);
    m_TakenLayers.Clear(undone);
}

void CopyPageCmd::Do()
{
    CopyPage();
}

void CopyPageCmd::Redo()
{
    // The copies Undo took away come back themselves: later steps on the
    // stack hold them, so fresh copies would leave those steps pointing at
    // deleted objects.
    if (m_pRemoval) {
        // Undo's steps in reverse: the added layers have to be back in the spread before the
        // objects deleted from them return.
        m_ClearedLayers.DisconnectAll();
        m_TakenLayers.ReconnectAll();
        m_TakenLayers.Clear(false);
        m_pRemoval->Undo();
        m_pRemoval = nullptr;
        return;
    }
    CopyPage();
}

void CopyPageCmd::Undo()
{
    DocModel* model = m_pTargetDocument ? m_pTargetDocument->GetDocModel() : nullptr;
    Spread* spread = model ? model->GetSpreadOfPage(m_nTargetPage, false) : nullptr;
    Page* page = model ? model->GetPage(m_nTargetPage, false) : nullptr;
    // When the target page is not found, nothing is removed; with no removal held, a later Redo
    // copies afresh.
    if (!spread || !page)
        return;
    // Gathers what lies on the page now, rather than a list kept by CopyPage.
    OnPageVisitor visitor(spread, page, nullptr);
    visitor.VisitSpread(spread);
    Selection objects(m_pTargetDocument);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i)
        objects.AddObject(visitor.Objects.GetAt(i), true);
    m_pRemoval = new DeleteCmd(true);
    // The objects go before their layers, while those are still in the spread.
    m_pRemoval->Do(&objects);
    m_TakenLayers.Clear(true);
    for (Layer* layer : m_AddedLayers)
        m_TakenLayers.Add(layer->Disconnect());
    m_ClearedLayers.ReconnectAll();
}

void CopyPageCmd::CopyPage()
{
    DocModel* sourceModel = m_pSourceDocument ? m_pSourceDocument->GetDocModel() : nullptr;
    DocModel* targetModel = m_pTargetDocument ? m_pTargetDocument->GetDocModel() : nullptr;
    if (!sourceModel || !targetModel)
        return;
    Spread* source = sourceModel->GetSpreadOfPage(m_nSourcePage, false);
    Page* sourcePage = sourceModel->GetPage(m_nSourcePage, false);
    Spread* target = targetModel->GetSpreadOfPage(m_nTargetPage, false);
    if (!source || !sourcePage || !target)
        return;
    // Position inside the spread, counted from 0: page 4 of a spread that starts at page 3 gives
    // 1.
    const int sourceWithin = m_nSourcePage - sourceModel->GetFirstPageIndex(source);
    const int targetWithin = m_nTargetPage - targetModel->GetFirstPageIndex(target);
    // The target is a fresh page: its spread's default layers make way,
    // unless the spread holds another page, whose content they carry.
    m_ClearedLayers.Clear(false);
    m_AddedLayers.clear();
    if (targetWithin == 0 && target->GetPageCount() == 1)
        while (Tree* child = target->GetFirstChild())
            m_ClearedLayers.Add(child->Disconnect());

    // Layers: one for each source layer whose name the target lacks.
    std::vector<LayerInfo*> infos;
    source->GetLayerInfos(infos);
    // A separate list, because infos must stay whole: the loop further down also fills layers the
    // target already had.
    std::vector<LayerInfo*> missing = infos;
    for (Layer* layer = target->GetNextLayer(); layer; layer = target->GetNextLayer(layer))
        missing.erase(std::remove_if(missing.begin(), missing.end(),
                                     [&](const LayerInfo* info) { return info->GetName() == layer->GetInfo()->GetName(); }),
                      missing.end());
    for (LayerInfo* info : missing) {
        auto* layer = new Layer(*info, targetModel->IsFacing() ? 2 : 1);
        target->AppendChild(layer);
        m_AddedLayers.push_back(layer);
    }

    const CRect sourceRect = source->GetPageRectChecked(sourceWithin);
    const CRect targetRect = target->GetPageRectChecked(targetWithin);
    for (LayerInfo* info : infos) {
        Layer* from = source->FindLayer(info);
        Layer* to = target->FindLayer(info);
        if (!from || !to)
            continue;
        Spread* master = sourceWithin < source->GetPageCount()
                             ? from->GetMasterSpread(static_cast<unsigned>(sourceWithin))
                             : nullptr;
        // A page index past the spread, or an entry without a master, falls back to the layer's
        // master for the first page.
        if (!master)
            master = from->GetMasterSpread(0);
        // Masters are matched by their index, as the documents may differ. Without a counterpart
        // the target layer keeps the master it has.
        const int masterIndex = master ? m_pSourceDocument->GetMasterIndex(master) : -1;
        if (masterIndex >= 0)
            if (Spread* counterpart = m_pTargetDocument->GetMasterSpread(masterIndex))
                to->SetMasterSpread(static_cast<unsigned>(targetWithin), counterpart);
        // 1 handles vertical guides, bounded by left and right, and 0 horizontal ones, bounded by
        // top and bottom.
        for (const int vertical : {1, 0}) {
            const int low = vertical ? sourceRect.left : sourceRect.top;
            const int high = vertical ? sourceRect.right : sourceRect.bottom;
            const int shift = vertical ? targetRect.left - sourceRect.left : targetRect.top - sourceRect.top;
            // Read first: the two layers may be one.
            std::vector<int> positions;
            for (int i = 0; i < from->GetGuideCount(vertical); ++i) {
                int position = 0;
                // The upper bound is excluded so that a guide on a shared edge counts for one page
                // only: for a page from 0 to 600, 0 is copied and 600 is not.
                if (from->GetGuide(vertical, i, position) && position >= low && position < high)
                    positions.push_back(position);
            }
            for (const int position : positions)
                to->AddGuide(vertical, position + shift);
        }
    }

    CopyPageLayout(*source, sourceWithin, targetModel->GetPage(m_nTargetPage, false));

    OnPageVisitor visitor(source, sourcePage, nullptr);
    visitor.VisitSpread(source);
    Selection originals(m_pSourceDocument);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i)
        originals.AddObject(visitor.Objects.GetAt(i), true);

    // A left page copied onto a right one moves one page along, and back.
    LONG dx = 0;
    LONG dy = 0;
    const LONG along = sourceModel->IsVertical() ? sourceRect.Height() : sourceRect.Width();
    // With pages 600 wide side by side, position 0 to 1 gives +600, 1 to 0 gives -600, and equal
    // positions give 0.
    const LONG sign = sourceWithin == 0 && targetWithin == 1 ? 1 : sourceWithin == 1 && targetWithin == 0 ? -1 : 0;
    (sourceModel->IsVertical() ? dy : dx) = sign * along;

    std::vector<std::unique_ptr<DrawObject>> copies = PageCopies::Duplicate(originals);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        std::unique_ptr<DrawObject>& copy = copies[i];
        // Copy i is taken to belong to original i, so Duplicate must return one copy per original
        // in the same order.
        const DrawObject* original = originals.GetAt(static_cast<int>(i));
        const auto* fromLayer = dynamic_cast<const Layer*>(original->GetParent());
        Layer* to = fromLayer ? target->FindLayer(fromLayer->GetInfo()) : nullptr;
        // The layer is looked up through the original's parent, first by its info, then by name;
        // when both fail the object goes to the last layer.
        if (!to && fromLayer)
            to = target->FindLayerByName(fromLayer->GetInfo()->GetName());
        if (!to)
            to = target->GetLastLayer();
        // Without any layer the copy is not released, and the vector frees it.
        if (!to)
            continue;
        copy->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(dx), double(dy))), 0);
        DrawObject* placed = copy.release();
        to->AddObject(placed, false);
        placed->RelinkChildren();
    }
}

void CopyPageCmd::CopyPageLayout(const Spread& source, int sourceWithin, Page* target)
{
    // Of the spread's first page when the index is past its pages.
    const Page* from = sourceWithin >= 0 && sourceWithin < source.GetPageCount() ? source.GetPage(sourceWithin)
                                                                                  : source.GetPage(0);
    if (from && target)
        target->SetLayout(*from->GetLayout());
}
