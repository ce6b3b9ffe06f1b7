#include "merge/MergeByPageCmd.h"

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "merge/CMMGlyphReplacer.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

// The page's spread and its place in it; null for no such page.
Spread* SpreadOfPage(DornelDoc& document, int page, int& inSpread)
{
    Spread* spread = document.GetSpreadOfPage(page);
    DocModel* model = document.GetDocModel();
    inSpread = spread && model ? page - model->GetFirstPageIndex(spread) : 0;
    return spread;
}

Selection ObjectsOnPage(DornelDoc& document, Spread* spread, int inSpread, DrawObject* walked)
{
    Selection objects(&document);
    if (!spread || !spread->GetPage(inSpread))
        return objects;
    OnPageVisitor visitor(spread, spread->GetPage(inSpread), nullptr);
    if (auto* inner = dynamic_cast<Spread*>(walked))
        visitor.VisitSpread(inner);
    else
        visitor.VisitSpread(spread);
    return visitor.Objects;
}

} // namespace

MergeByPageCmd::MergeByPageCmd(DornelDoc* document, CmdTransaction* transaction) : MergeCmd(document, transaction)
{
}

MergeByPageCmd::~MergeByPageCmd() = default;

void MergeByPageCmd::Do()
{
    if (!m_pDocument)
        return;
    std::unique_ptr<DornelDoc> merged = CreateMergeDocument();
    if (!merged)
        return;
    CreateWaitDialog();
    CopyMasterPages(*m_pDocument, *merged);
    MergeAllPages(*m_pDocument, *merged);
    DeleteWaitDialog();
    // The new document starts with no history.
    if (VCCmdStack* stack = merged->GetCmdStack())
        stack->Clear();
    merged->UpdateAllViews(nullptr, 0, nullptr);
    m_pMerged = std::move(merged);
}

void MergeByPageCmd::MergeAllPages(DornelDoc& from, DornelDoc& to)
{
    int target = 0;
    const int pages = from.GetPageCount();
    for (int page = 0; page < pages; ++page, ++target) {
        int inSpread = 0;
        Spread* spread = SpreadOfPage(from, page, inSpread);
        if (spread && FindMergeArea(spread))
            target = MergePage(from, to, page, target);
        else
            CopyPage(from, to, page, target, nullptr);
    }
    // The page the new document was made with.
    if (to.GetPageCount() > 1)
        Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&to, to.GetPageCount() - 1, 1, true))->Do();
}

CPoint MergeByPageCmd::PageShift(DornelDoc& from, int page, DornelDoc& to, int target)
{
    int fromIndex = 0;
    int toIndex = 0;
    Spread* fromSpread = SpreadOfPage(from, page, fromIndex);
    Spread* toSpread = SpreadOfPage(to, target, toIndex);
    if (!fromSpread || !toSpread || !fromSpread->GetPage(fromIndex) || !toSpread->GetPage(toIndex))
        return CPoint(0, 0);
    const CPoint a = fromSpread->GetPage(fromIndex)->GetRect().TopLeft();
    const CPoint b = toSpread->GetPage(toIndex)->GetRect().TopLeft();
    return CPoint(b.x - a.x, b.y - a.y);
}

void MergeByPageCmd::CopyPage(DornelDoc& from, DornelDoc& to, int page, int target, const Selection* objects)
{
    int inSpread = 0;
    Spread* spread = SpreadOfPage(from, page, inSpread);
    if (!spread)
        return;
    Spread* master = spread->GetMaster();
    const int masterIndex = master ? from.GetMasterIndex(master) : -1;
    Spread* ownMaster = masterIndex >= 0 ? to.GetMasterSpread(masterIndex) : nullptr;
    Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&to, ownMaster, target, -1, InsertPageCmd::CopyObjects, 1, true))->Do();
    int toIndex = 0;
    Spread* copy = SpreadOfPage(to, target, toIndex);
    if (!copy)
        return;
    DocModel* model = to.GetDocModel();
    AddMissingLayers(*spread, *copy, model && model->IsFacing());
    const CPoint shift = PageShift(from, page, to, target);
    const CRect pageRect = spread->GetPage(inSpread) ? spread->GetPage(inSpread)->GetRect() : CRect();
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        Layer* partner = MatchingLayer(*copy, layer);
        if (!partner)
            continue;
        if (Spread* layerMaster = layer->GetMasterSpread(inSpread)) {
            const int index = from.GetMasterIndex(layerMaster);
            if (index >= 0 && to.GetMasterSpread(index))
                partner->SetMasterSpread(toIndex, to.GetMasterSpread(index));
        }
        for (int i = 0; i < layer->GetGuideCount(1); ++i) {
            int position = 0;
            if (layer->GetGuide(1, i, position) && position >= pageRect.left && position < pageRect.right)
                partner->AddGuide(1, position + shift.x);
        }
        for (int i = 0; i < layer->GetGuideCount(0); ++i) {
            int position = 0;
            if (layer->GetGuide(0, i, position) && position >= pageRect.top && position < pageRect.bottom)
                partner->AddGuide(0, position + shift.y);
        }
    }
    Page* own = spread->GetPage(inSpread) ? spread->GetPage(inSpread) : spread->GetPage(0);
    if (own && own->GetLayout() && copy->GetPage(toIndex))
        copy->GetPage(toIndex)->SetLayout(*own->GetLayout());
    const Selection onPage = objects ? *objects : ObjectsOnPage(from, spread, inSpread, nullptr);
    CopyObjectsInto(from, onPage, to, *copy, shift.x, shift.y);
}

int MergeByPageCmd::MergePage(DornelDoc& from, DornelDoc& to, int page, int target)
{
    int inSpread = 0;
    Spread* spread = SpreadOfPage(from, page, inSpread);
    MergeArea* area = FindMergeArea(spread);
    Story::CMailMergeProvider* provider = from.GetMergeSource();
    Selection pageObjects = ObjectsOnPage(from, spread, inSpread, nullptr);
    const Selection areaObjects = ObjectsOnPage(from, spread, inSpread, area);
    pageObjects.RemoveObjects(areaObjects);
    pageObjects.RemoveObject(area);
    if (!provider) {
        CopyPage(from, to, page, target, &pageObjects);
        return target;
    }
    const SourceState state = OpenSource(provider);
    UncomposeText();
    CopyPage(from, to, page, target, &pageObjects);
    const int count = std::max(provider->GetRecordCount(), 0);
    if (area->GetLayoutManager().GetExtendPage()) {
        int toIndex = 0;
        if (Spread* copy = SpreadOfPage(to, target, toIndex)) {
            const CRect extended = area->GetLayoutManager().GetExtendedPageRect(spread, count);
            Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&to, copy, extended.Width(), extended.Height()))->Do();
        }
    }
    // Group g of the records goes to the new document's page first + g.
    const int first = target;
    for (int record = 0; record < count; ++record) {
        ShowRecordProgress(record, count);
        UncomposeText();
        provider->MoveToRecord(record);
        FullUpdateText();
        const int groupPage = first + area->GetLayoutManager().GetPageIndexForRecord(record);
        if (groupPage > target) {
            CopyPage(from, to, page, groupPage, &pageObjects);
            target = groupPage;
        }
        MergeAreaRecord(from, to, page, target, *area, areaObjects, record);
        if (IsCancelled())
            break;
    }
    UncomposeText();
    RestoreSource(provider, state);
    FullUpdateText();
    return target;
}

void MergeByPageCmd::MergeAreaRecord(DornelDoc& from, DornelDoc& to, int page, int target, MergeArea& area,
                                     const Selection& objects, int record)
{
    int toIndex = 0;
    Spread* copySpread = SpreadOfPage(to, target, toIndex);
    Layer* layer = copySpread ? MatchingLayer(*copySpread, dynamic_cast<Layer*>(area.GetLayer())) : nullptr;
    if (!layer || objects.IsEmpty())
        return;
    Story::CMailMergeProvider* provider = from.GetMergeSource();
    Selection copies(&to);
    IObjectDuplicator::DuplicateFor(copies, objects, &from);
    const CPoint tile = area.GetLayoutManager().GetTileOffset(record);
    const CPoint shift = PageShift(from, page, to, target);
    for (int i = 0; i < copies.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        copy->RelinkChildren();
        if (copy->IsMergeField()) {
            Kernel::CPtr<VorelGDI::DocResource> picture =
                copy->ImportMergeFieldPicture(to.GetResourceManager(), provider);
            DrawObject* replacement = picture ? copy->ReplaceResource(picture.get()) : nullptr;
            if (replacement && replacement != copy) {
                replacement->SetIsMergeField(false);
                delete copy;
                copy = replacement;
            }
        }
        copy->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(tile.x + shift.x), double(tile.y + shift.y))), 0);
        layer->AddObject(copy, false);
        copy->RelinkChildren();
        ReplaceMergeGlyphs(provider, &to, copy);
    }
}
