/*
 * Holds the steps that the page and the spread merge share. MergeIntoNewDocument runs the whole
 * job: it creates an empty document on the source's page model, copies the master pages, lets the
 * derived class fill in the pages through the member pointer, and keeps the result until
 * TakeMergedDocument collects it. The derived classes build pages with CopyPage and add each
 * record's objects with MergeAreaRecord. Masters must be copied before pages, because pages find
 * theirs by index. Record data comes from the source document's provider, which the derived class
 * moves.
 */
#include "merge/MergeCmd.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/DialogByName.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/styles/SyncBookCmd.h"
#include "document/DornelDoc.h"
#include "merge/CMMGlyphReplacer.h"
#include "merge/IWaitDlg.h"
#include "model/IObjectDuplicator.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/MergeArea.h"
#include "model/tables/TableObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/StringFormat.h"

Spread* MergeCmd::SpreadOfPage(DornelDoc& document, int page, int& inSpread)
{
    Spread* spread = document.GetSpreadOfPage(page);
    DocModel* model = document.GetDocModel();
    // The page's place in its spread: page 4 of a spread whose first page is 3 gives 1. It is 0
    // when the spread or the model is missing.
    inSpread = spread && model ? page - model->GetFirstPageIndex(spread) : 0;
    return spread;
}

// The page always belongs to spread, but the objects come from walked when that is itself a
// Spread, which is how callers get a merge area's content. With null, the spread's own objects are
// walked.
Selection MergeCmd::ObjectsOnPage(DornelDoc& document, Spread* spread, int inSpread, DrawObject* walked)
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

MergeCmd::MergeCmd(DornelDoc* document, CmdTransaction* transaction)
    : m_pDocument(document), m_pTransaction(transaction)
{
}

MergeCmd::~MergeCmd() = default;

CString MergeCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

// The CPtr holds the command while it runs; with a transaction the command becomes part of it,
// otherwise it is executed directly.
void MergeCmd::RunDocumentCmd(DocumentCmd* command)
{
    Kernel::CPtr<DocumentCmd> held(command);
    if (m_pTransaction)
        m_pTransaction->DoDocumentCmd(held);
    else
        held->Do();
}

void MergeCmd::CreateWaitDialog()
{
    // The dialog may fail to be created; the merge then runs without progress, and the other
    // methods test for null.
    m_pWaitDlg.reset(CreateDialogByName<IWaitDlg>("WaitDlgRequest"));
    if (m_pWaitDlg)
        m_pWaitDlg->Show();
}

void MergeCmd::DeleteWaitDialog()
{
    if (m_pWaitDlg)
        m_pWaitDlg->Hide();
    m_pWaitDlg.reset();
}

void MergeCmd::ShowRecordProgress(int record, int count)
{
    // The count is tested before it is used as a divisor below.
    if (!m_pWaitDlg || count <= 0)
        return;
    CString text;
    // The record index starts at 0 but is shown from 1: record 3 of 8 shows 4 and 8 with 37
    // percent. The percentage stays below 100, since it counts the records already finished.
    text.Format(LoadResString(IdsRecordOf), record + 1, count);
    m_pWaitDlg->SetProgress(std::clamp(100 * record / count, 0, 100), text);
}

bool MergeCmd::IsCancelled() const
{
    // Without a dialog there is no way to cancel, so the answer is false.
    return m_pWaitDlg && m_pWaitDlg->IsCancelled();
}

// Works on the source document's layouts, not on those of the merged one. Callers pair it with
// FullUpdateText around each move of the provider.
void MergeCmd::UncomposeText()
{
    if (StoryLayoutList* layouts = m_pDocument ? StoryLayoutList::Of(m_pDocument->GetStoryRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->Uncompose(true);
}

void MergeCmd::FullUpdateText()
{
    if (StoryLayoutList* layouts = m_pDocument ? StoryLayoutList::Of(m_pDocument->GetStoryRoot()) : nullptr)
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FullUpdate();
}

void MergeCmd::MergeIntoNewDocument(void (MergeCmd::*mergeAll)(DornelDoc& from, DornelDoc& to))
{
    if (!m_pDocument)
        return;
    // On failure m_pMerged is left as it was, and no wait dialog has been shown yet.
    std::unique_ptr<DornelDoc> merged = CreateMergeDocument();
    if (!merged)
        return;
    CreateWaitDialog();
    // Must precede the pages: CopyPage takes a page's master from the new document by its index in
    // the source.
    CopyMasterPages(*m_pDocument, *merged);
    (this->*mergeAll)(*m_pDocument, *merged);
    DeleteWaitDialog();
    // The commands that built the document are dropped from its history, so undo cannot take the
    // merge apart.
    if (VCCmdStack* stack = merged->GetCmdStack())
        stack->Clear();
    merged->UpdateAllViews(nullptr, 0, nullptr);
    // Stored only when complete. A cancelled merge ends up here too, with the records merged so
    // far.
    m_pMerged = std::move(merged);
}

std::unique_ptr<DornelDoc> MergeCmd::TakeMergedDocument()
{
    // Ownership passes to the caller, so a second call returns null.
    return std::move(m_pMerged);
}

std::unique_ptr<DornelDoc> MergeCmd::CreateMergeDocument()
{
    auto merged = std::make_unique<DornelDoc>();
    if (!merged->OnNewDocument())
        return nullptr;
    if (DocModel* model = m_pDocument->GetDocModel()) {
        // The new document gets its own copy of the page model, so later changes to either leave
        // the other's model alone.
        merged->SetDocModel(std::unique_ptr<DocModel>(model->Clone()));
        if (DocModel* copy = merged->GetDocModel())
            copy->SetPageSize(model->GetPageSizeObject(), model->IsPortrait(), true);
    }
    // Leaves just the first page. The derived class's copies go in ahead of it, and it is deleted
    // at the end.
    if (merged->GetPageCount() > 1)
        Kernel::CPtr<DocumentCmd>(new DeletePageCmd(merged.get(), 1, merged->GetPageCount() - 1, true))->Do();
    // The command's own transaction only decides whether this step runs; the work goes through a
    // separate one, since it changes the new document and not the source.
    if (m_pTransaction) {
        // The template's styles and scheme; the new document's history is
        // cleared at the end of the merge.
        CmdTransaction transaction(merged.get(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new SyncBookCmd(merged.get(), m_pDocument, SyncBookCmd::kAllParts, &transaction)));
    }
    if (m_pDocument->GetDocMode() == 1)
        merged->SetDocMode(1);
    return merged;
}

void MergeCmd::CopyMasterPages(DornelDoc& from, DornelDoc& to)
{
    const int count = from.GetMasterSpreadCount();
    // Master i must land at index i, as CopyPage and the layers' masters rely on equal indexes.
    // Inserting from 0 upwards also pushes the new document's original master to the end, where it
    // is deleted.
    for (int i = 0; i < count; ++i)
        CopyMasterPage(from, to, i, i);
    // The master the new document was made with.
    if (to.GetMasterSpreadCount() > count)
        Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&to, to.GetMasterSpreadCount() - 1, 1, true))->Do();
}

void MergeCmd::CopyMasterPage(DornelDoc& from, DornelDoc& to, int source, int target)
{
    DocModel* model = to.GetDocModel();
    const bool facing = model && model->IsFacing();
    Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&to, CString(), facing, target, -1, false, 1, true))
        ->Do();
    Spread* master = to.GetMasterSpread(target);
    Spread* templateMaster = from.GetMasterSpread(source);
    if (!master || !templateMaster)
        return;
    // The layers come first, so that the guides and objects below find a partner of the same name.
    AddMissingLayers(*templateMaster, *master, facing);
    for (Layer* layer = templateMaster->GetNextLayer(); layer; layer = templateMaster->GetNextLayer(layer)) {
        Layer* partner = MatchingLayer(*master, layer);
        // Both guide directions are copied without a shift, as the master keeps its position.
        for (int vertical : {1, 0})
            for (int i = 0; i < layer->GetGuideCount(vertical); ++i) {
                int position = 0;
                if (layer->GetGuide(vertical, i, position))
                    partner->AddGuide(vertical, position);
            }
    }
    for (int page = 0; page < master->GetPageCount(); ++page) {
        // A new master can have more pages than its template; the extra ones take the layout of
        // the template's page 0.
        Page* own = templateMaster->GetPage(page < templateMaster->GetPageCount() ? page : 0);
        if (own && own->GetLayout() && master->GetPage(page))
            master->GetPage(page)->SetLayout(*own->GetLayout());
    }
    Selection objects(&from);
    // Collects only the direct children of the layers; the objects inside them are not listed
    // separately.
    for (Layer* layer = templateMaster->GetNextLayer(); layer; layer = templateMaster->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child))
                objects.AddObject(object, true);
    CopyObjectsInto(from, objects, to, *master, 0, 0);
}

void MergeCmd::AddMissingLayers(Spread& from, Spread& to, bool facing)
{
    for (Layer* layer = from.GetNextLayer(); layer; layer = from.GetNextLayer(layer)) {
        const LayerInfo* info = layer->GetInfo();
        // Layers are matched by name, so a second call adds none twice. A layer without info
        // cannot be matched and is skipped.
        if (!info || to.FindLayerByName(info->GetName()))
            continue;
        to.AppendChild(new Layer(*info, facing ? 2 : 1));
    }
}

// Tries the layer info first, then the name, and finally falls back on the spread's last layer,
// also for a null layer. The result can be null only if that last layer is.
Layer* MergeCmd::MatchingLayer(Spread& spread, Layer* layer)
{
    const LayerInfo* info = layer ? layer->GetInfo() : nullptr;
    Layer* found = info ? spread.FindLayer(info) : nullptr;
    if (!found && info)
        found = spread.FindLayerByName(info->GetName());
    return found ? found : spread.GetLastLayer();
}

void MergeCmd::CopyObjectsInto(DornelDoc& from, const Selection& objects, DornelDoc& to, Spread& spread,
                               LONG dx, LONG dy)
{
    if (objects.IsEmpty())
        return;
    Selection copies(&to);
    IObjectDuplicator::DuplicateFor(copies, objects, &from);
    // Copies and originals are paired by position: copy i goes to the layer that matches the layer
    // of original i.
    for (int i = 0; i < copies.GetCount() && i < objects.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        Layer* layer = MatchingLayer(spread, dynamic_cast<Layer*>(objects.GetAt(i)->GetLayer()));
        if (!layer) {
            // No layer takes the copy over, so it has to be deleted here.
            delete copy;
            continue;
        }
        copy->RelinkChildren();
        // A zero shift, as for master pages, needs no transform.
        if (dx || dy)
            copy->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(dx), double(dy))), 0);
        layer->AddObject(copy, false);
        copy->RelinkChildren();
    }
}

// The glyphs are filled from the provider's current record, so it must already stand on the right
// one. An object that is no frame, art text or table is left alone.
void MergeCmd::ReplaceMergeGlyphs(Story::CMailMergeProvider* provider, DornelDoc* document,
                                  DrawObject* object)
{
    if (auto* frame = dynamic_cast<Frame*>(object))
        CMMGlyphReplacer().ReplaceInFrame(provider, document, frame);
    if (auto* art = dynamic_cast<ArtTextObject*>(object))
        CMMGlyphReplacer().ReplaceInArtText(provider, document, art);
    if (auto* table = dynamic_cast<TableObject*>(object))
        CMMGlyphReplacer().ReplaceInTable(provider, document, table);
}

// Inserts a page at target and fills it with the source page's layers, guides, layout and objects.
// A null objects means everything on the page; the merging callers pass a selection without the
// area and its content.
void MergeCmd::CopyPage(DornelDoc& from, DornelDoc& to, int page, int target, const Selection* objects)
{
    int inSpread = 0;
    Spread* spread = SpreadOfPage(from, page, inSpread);
    if (!spread)
        return;
    Spread* master = spread->GetMaster();
    // A spread without a master, or one whose master is not found, gets a page with a null master.
    const int masterIndex = master ? from.GetMasterIndex(master) : -1;
    Spread* ownMaster = masterIndex >= 0 ? to.GetMasterSpread(masterIndex) : nullptr;
    Kernel::CPtr<DocumentCmd>(
        new InsertPageCmd(&to, ownMaster, target, -1, InsertPageCmd::CopyObjects, 1, true))
        ->Do();
    int toIndex = 0;
    // Looked up after the insertion, because the new page may take another place in its spread
    // than the source page had; toIndex and the shift account for that.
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
        // A layer can have its own master for each page, so it is read at the source position and
        // set at the target position.
        if (Spread* layerMaster = layer->GetMasterSpread(inSpread)) {
            const int index = from.GetMasterIndex(layerMaster);
            if (index >= 0 && to.GetMasterSpread(index))
                partner->SetMasterSpread(toIndex, to.GetMasterSpread(index));
        }
        for (int i = 0; i < layer->GetGuideCount(1); ++i) {
            int position = 0;
            // Only guides within this page are taken, since the layer holds those of the whole
            // spread. The range leaves out its right edge: with pages from 0 to 600 and 600 to
            // 1200, a guide at 600 belongs to the second alone.
            if (layer->GetGuide(1, i, position) && position >= pageRect.left && position < pageRect.right)
                partner->AddGuide(1, position + shift.x);
        }
        for (int i = 0; i < layer->GetGuideCount(0); ++i) {
            int position = 0;
            // The same half-open test for the other direction, against the page's top and bottom.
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

// The move that takes a position on the source page to the same place on the target page: corners
// at (600, 0) and (0, 0) give (-600, 0). Both pages must exist, so call it after the insertion;
// otherwise the shift is zero.
CPoint MergeCmd::PageShift(DornelDoc& from, int page, DornelDoc& to, int target)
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

// Places one record's copy of the area's objects on the target page. The provider must already
// stand on the record, since the number passed here only chooses the tile.
void MergeCmd::MergeAreaRecord(DornelDoc& from, DornelDoc& to, int page, int target, MergeArea& area,
                               const Selection& objects, int record)
{
    int toIndex = 0;
    Spread* copySpread = SpreadOfPage(to, target, toIndex);
    // All copies go to the partner of the area's own layer, unlike CopyObjectsInto, which looks up
    // a layer for each object.
    Layer* layer = copySpread ? MatchingLayer(*copySpread, dynamic_cast<Layer*>(area.GetLayer())) : nullptr;
    if (!layer || objects.IsEmpty())
        return;
    Story::CMailMergeProvider* provider = from.GetMergeSource();
    Selection copies(&to);
    IObjectDuplicator::DuplicateFor(copies, objects, &from);
    // The tile offset and the page shift add up: a tile at (0, 200) with a shift of (-600, 0)
    // moves the copies by (-600, 200).
    const CPoint tile = area.GetLayoutManager().GetTileOffset(record);
    const CPoint shift = PageShift(from, page, to, target);
    for (int i = 0; i < copies.GetCount(); ++i) {
        DrawObject* copy = copies.GetAt(i);
        copy->RelinkChildren();
        if (copy->IsMergeField()) {
            Kernel::CPtr<VorelGDI::DocResource> picture =
                copy->ImportMergeFieldPicture(to.GetResourceManager(), provider);
            // Without a picture for the record the copy stays as it is, still marked as a merge
            // field.
            DrawObject* replacement = picture ? copy->ReplaceResource(picture.get()) : nullptr;
            if (replacement && replacement != copy) {
                replacement->SetIsMergeField(false);
                // The old copy is in no layer yet, so it is deleted here, and the replacement
                // takes its place for the steps below.
                delete copy;
                copy = replacement;
            }
        }
        // Comes after the exchange, so that a replacement is moved to the tile as well.
        copy->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(tile.x + shift.x), double(tile.y + shift.y))),
                             0);
        layer->AddObject(copy, false);
        copy->RelinkChildren();
        // Done last, on the copy inside its layer, so only the new document's text changes and the
        // source keeps its merge fields for the next record.
        ReplaceMergeGlyphs(provider, &to, copy);
    }
}
