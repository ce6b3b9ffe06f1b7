/*
 * Merges each spread's repeating area in place, either by enlarging its page or by building new
 * web pages from it. Both ways gather the area's objects once, then for each record move the
 * provider, duplicate those objects and hand the copies to one shared routine that fixes links,
 * makes names unique, places them and fills pictures. Two things outlast a single spread: the
 * anchor map, which the final link update in Do reads, and the list of template pages, which Do
 * deletes at the end. Text is uncomposed before the provider changes record and composed again
 * afterwards.
 */
#include "merge/MergeInSituCmd.h"

#include <cstdlib>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "document/DornelDoc.h"
#include "merge/IMergeFormRecords.h"
#include "merge/MergeFieldText.h"
#include "merge/MergeLinkAnchorUpdateVisitor.h"
#include "merge/MergeLinkRecordNumberUpdateVisitor.h"
#include "merge/MergeObjectsVisitor.h"
#include "merge/MergeUniquePropertyVisitor.h"
#include "merge/MiniMergeObjectsVisitor.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/site/WebSiteDocPage.h"
#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/ObjectIdVisitor.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

namespace {

// Update hint: pages were added to the site.
constexpr LONG kHintPagesAdded = 60;

void FillArray(DrawObjectArray& objects, const Selection& selection)
{
    for (int i = 0; i < selection.GetCount(); ++i)
        objects.Add(selection.GetAt(i));
}

// Tests against page 0 of the spread but walks just the tree given: the spread itself for the
// whole page, or the merge area for its contents. The spread must have a page, which both callers
// check first.
Selection ObjectsOnFirstPage(Spread* spread, Spread* walked)
{
    OnPageVisitor visitor(spread, spread->GetPage(0), nullptr);
    visitor.VisitSpread(walked);
    return visitor.Objects;
}

// The anchor names of the original and its children, in tree order, on
// the copy: a copy made as a paste makes it leaves them out, and the merge
// numbers them for each record.
void KeepAnchorNames(Tree* original, Tree* copy)
{
    auto* from = dynamic_cast<DrawObject*>(original);
    auto* to = dynamic_cast<DrawObject*>(copy);
    // A name the copy already has is kept. The two trees are paired by position, and the walk
    // stops at the shorter list of children.
    if (from && to && !from->GetAnchorName().IsEmpty() && to->GetAnchorName().IsEmpty())
        to->SetAnchorName(from->GetAnchorName());
    Tree* child = original->GetFirstChild();
    Tree* copied = copy->GetFirstChild();
    for (; child && copied; child = child->GetNextSibling(), copied = copied->GetNextSibling())
        KeepAnchorNames(child, copied);
}

void DuplicateKeepingAnchors(const Selection& objects, Selection& copies)
{
    objects.DuplicateInto(copies);
    // Originals and copies are paired by index, so with differing counts a name could land on the
    // wrong object; the copies then stay without the names.
    if (copies.GetCount() != objects.GetCount())
        return;
    for (int i = 0; i < objects.GetCount(); ++i)
        KeepAnchorNames(objects.GetAt(i), copies.GetAt(i));
}

// "name_3.html" for page 3 of "name.html".
CString NumberedFileName(const CString& fileName, int pageIndex)
{
    // The number goes before the last dot, so "a.b.html" with index 2 becomes "a.b_2.html".
    const QString name = fileName.ToQString();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    return CString(QStringLiteral("%1_%2.%3").arg(stem).arg(pageIndex).arg(extension));
}

} // namespace

MergeInSituCmd::MergeInSituCmd(DornelDoc* document, CmdTransaction* transaction)
    : MergeCmd(document, transaction)
{
}

MergeInSituCmd::~MergeInSituCmd() = default;

void MergeInSituCmd::Do()
{
    // Asked before the wait dialog opens: if the save doesn't go through, the document is left as
    // it is and there is no dialog to close.
    if (!m_pDocument || !m_pDocument->SaveModified())
        return;
    CreateWaitDialog();
    // Repeating fragments with sources of their own come out whole first.
    MiniMergeObjectsVisitor fragments;
    fragments.VisitDocument(m_pDocument);
    bool pagesAdded = false;
    // The count is read on each pass because a merge to new pages adds spreads while the loop
    // runs. Template pages stay until after the loop, so no removal here shifts the index.
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        Spread* spread = m_pDocument->GetSpread(i);
        MergeArea* area = spread ? FindMergeArea(spread) : nullptr;
        if (!area || !area->GetProvider())
            continue;
        // The copies take their ids from the template's, so none is empty.
        ObjectIdVisitor ids;
        ids.VisitSpread(spread);
        if (HtmlIdAllocator* allocator = m_pDocument->GetHtmlIds())
            for (INT_PTR k = 0; k < ids.Objects.GetCount(); ++k)
                if (DrawObject* object = ids.Objects.GetAt(k); object && object->GetObjectID().IsEmpty())
                    allocator->AssignId(object);
        if (area->GetLayoutManager().GetExtendPage()) {
            MergeExtendingPage(spread, area);
        } else {
            MergeToNewPages(spread, area);
            pagesAdded = true;
        }
    }
    // A link may lead to an anchor on a spread merged later, so links are updated once the map
    // holds the names from all the merges, and before the template pages go.
    MergeLinkAnchorUpdateVisitor anchors(m_pDocument, &m_AnchorMap);
    anchors.Run();
    for (WebSiteDocPage* node : m_TemplatePages) {
        Kernel::CPtr<DeleteWebPageCmd> remove(new DeleteWebPageCmd(*m_pDocument, node, nullptr, false));
        remove->Do();
    }
    m_TemplatePages.clear();
    if (pagesAdded)
        m_pDocument->UpdateAllViews(nullptr, kHintPagesAdded, m_pDocument);
    m_pDocument->UpdateAllViews(nullptr, 0, nullptr);
    DeleteWaitDialog();
}

// Grows the page once to the size needed for all records, then lays the copies on the area's own
// layer and deletes the area.
void MergeInSituCmd::MergeExtendingPage(Spread* spread, MergeArea* area)
{
    Story::CMailMergeProvider* provider = area->GetProvider();
    auto* target = dynamic_cast<Layer*>(area->GetLayer());
    if (!target || spread->GetPageCount() == 0)
        return;
    Selection objects = ObjectsOnFirstPage(spread, area);

    UncomposeText();
    const SourceState state = OpenSource(provider);
    // A negative count is taken as 0: the loop is skipped, yet the area is still deleted, which
    // leaves no copies on the page.
    const int count = std::max(provider->GetRecordCount(), 0);
    const CRect extended = area->GetLayoutManager().GetExtendedPageRect(spread, count);
    RunDocumentCmd(new ChangePageSizeCmd(m_pDocument, spread, extended.Width(), extended.Height()));
    const int spreadNumber = spread->GetSpreadNumber();
    for (int record = 0; record < count; ++record) {
        ShowRecordProgress(record, count);
        UncomposeText();
        provider->MoveToRecord(record);
        provider->SetPageIndex(0);
        // All records share one page here, so the place on the page equals the record number and
        // the page index stays 0.
        provider->SetRecordOnPage(record);
        FullUpdateText();
        Selection copies(m_pDocument);
        DuplicateKeepingAnchors(objects, copies);
        MergeRecordCopies(area, copies, target, record, count, spreadNumber, spreadNumber, true);
        // Tested after a record is placed, so cancelling leaves whole records behind, and the
        // restoring and deleting below still run.
        if (IsCancelled())
            break;
    }
    // The wrap holds go before the text is composed for the last time, so that this pass can take
    // the wrap into account.
    UpdateDeferredTextWrap();
    UncomposeText();
    RestoreSource(provider, state);
    FullUpdateText();

    // The area goes last, since each record duplicates its objects and asks its layout for the
    // tile. DeleteCmd works on a selection, so RunDocumentCmd can't take it and the choice between
    // transaction and direct run is made here.
    Selection areaAlone(m_pDocument, area);
    Kernel::CPtr<SelectionCmd> remove(new DeleteCmd);
    if (m_pTransaction)
        m_pTransaction->DoSelectionCmd(remove, &areaAlone);
    else
        remove->Do(&areaAlone);
    FullUpdateText();
}

// Opens a page whenever a record's page index passes the last one opened. With four records a
// page, records 0 to 3 share page 0 and record 4 opens page 1.
void MergeInSituCmd::MergeToNewPages(Spread* spread, MergeArea* area)
{
    Story::CMailMergeProvider* provider = area->GetProvider();
    WebSiteDocPage* templateNode = m_pDocument->FindSitePage(spread);
    auto* areaLayer = dynamic_cast<Layer*>(area->GetLayer());
    if (!templateNode || !areaLayer || spread->GetPageCount() == 0)
        return;
    const LayerInfo* areaInfo = areaLayer->GetInfo();
    const CString areaLayerName = areaInfo ? areaInfo->GetName() : CString();

    // Objects outside the area are copied once per new page, those inside it once per record, so
    // the two sets must not overlap.
    Selection pageObjects = ObjectsOnFirstPage(spread, spread);
    Selection objects = ObjectsOnFirstPage(spread, area);
    pageObjects.RemoveObjects(objects);
    for (int i = 0; i < pageObjects.GetCount(); ++i)
        if (dynamic_cast<MergeArea*>(pageObjects.GetAt(i))) {
            // The area itself must not be copied, or each new page would hold a repeating area
            // again. The loop ends right after the removal because the indexes have changed.
            pageObjects.RemoveObject(pageObjects.GetAt(i));
            break;
        }

    UncomposeText();
    const SourceState state = OpenSource(provider);
    const int count = std::max(provider->GetRecordCount(), 0);
    const CSize pageSize = spread->GetPageRect(0).Size();
    // Starting at -1 makes page 0 count as new, so the first record opens a page.
    int lastPage = -1;
    WebTree* previous = templateNode;
    Spread* newSpread = nullptr;
    Layer* target = nullptr;
    int recordsOnPage = 0;
    for (int record = 0; record < count; ++record) {
        ShowRecordProgress(record, count);
        UncomposeText();
        provider->MoveToRecord(record);
        const int page = area->GetLayoutManager().GetPageIndexForRecord(record);
        provider->SetPageIndex(page);
        provider->SetRecordOnPage(recordsOnPage);
        FullUpdateText();
        if (page > lastPage) {
            auto* add = new AddWebPageCmd(*m_pDocument, nullptr, nullptr, previous, false, -1, true, true);
            // Keeps the command alive after it has run, because its node is read below.
            Kernel::CPtr<DocumentCmd> held(add);
            RunDocumentCmd(add);
            provider->SetPageIndex(page);
            // The value set above still counted the records of the page before. With four a page,
            // record 4 was first given place 4 and gets place 0 here.
            provider->SetRecordOnPage(0);
            recordsOnPage = 0;
            auto* node = dynamic_cast<WebSiteDocPage*>(add->GetNode());
            newSpread = node ? m_pDocument->FindSpreadForSitePage(node) : nullptr;
            if (!newSpread)
                break;
            node->SetPublishAfterMerge(templateNode->GetPublishAfterMerge());
            // The next page is added after this one, which keeps the pages in record order.
            previous = node;
            lastPage = page;
            // The layers must be there before the target is looked up, as the search by info or
            // name runs over the new spread's own layers.
            CopyLayers(spread, newSpread);
            target = newSpread->FindLayer(areaInfo);
            if (!target)
                target = newSpread->FindLayerByName(areaLayerName);
            if (!target)
                target = newSpread->GetLastLayer();
            const CSize newSize = newSpread->GetPageRect(0).Size();
            // A difference of one unit in width or height is let pass; from two units on, the page
            // is resized to the template's size.
            if (std::abs(newSize.cx - pageSize.cx) > 1 || std::abs(newSize.cy - pageSize.cy) > 1)
                RunDocumentCmd(new ChangePageSizeCmd(m_pDocument, newSpread, pageSize.cx, pageSize.cy));
            CopyGuides(areaLayer, target);
            Selection pageCopies(m_pDocument);
            DuplicateKeepingAnchors(pageObjects, pageCopies);
            MoveObjectsToLayer(target, pageCopies, 0, 0);
            // The provider stands on the record that opened this page, so fields in the title and
            // page name take that record's values.
            CopyPageProperties(provider, templateNode, node, newSpread, page);
            newSpread->GetAnnotationPart().SetAnnotations(spread->GetAnnotationPart());
        }
        Selection copies(m_pDocument);
        DuplicateKeepingAnchors(objects, copies);
        MergeRecordCopies(area, copies, target, record, count, spread->GetSpreadNumber(),
                          newSpread->GetSpreadNumber(), false);
        ++recordsOnPage;
        if (IsCancelled())
            break;
    }
    UpdateDeferredTextWrap();
    UncomposeText();
    RestoreSource(provider, state);
    FullUpdateText();
    // Just noted here: the node is where the first new page was attached, and Do removes it once
    // links are updated. This happens after a cancel too.
    m_TemplatePages.push_back(templateNode);
}

// Expects the provider to stand on the record already. Links are fixed first, and pictures come
// last, when the copies are in place.
void MergeInSituCmd::MergeRecordCopies(MergeArea* area, Selection& copies, Layer* target, int record,
                                       int count, int spreadNumber, int newSpreadNumber, bool extending)
{
    Story::CMailMergeProvider* provider = area->GetProvider();
    DrawObjectArray array;
    FillArray(array, copies);
    MergeLinkRecordNumberUpdateVisitor links(m_pDocument, area, count, record);
    links.VisitObjectArray(&array);
    // The copies stand where the area's objects stand on the page; the
    // record's tile moves them.
    const CPoint offset = area->GetLayoutManager().GetTileOffset(record);
    const V2DLtGeneral place = area->GetLocalTransform();
    // The fraction is cut off, but the form is moved by these same whole values that the copies
    // are moved back by, so the two cancel out.
    const LONG ax = static_cast<LONG>(place.GetDx());
    const LONG ay = static_cast<LONG>(place.GetDy());

    IMergeFormRecords* carts = IMergeFormRecords::Get();
    DrawObject* recordForm =
        carts && carts->IsMergeForm(*area) ? carts->CreateRecordForm(*area, !extending) : nullptr;
    auto* formSpread = dynamic_cast<Spread*>(recordForm);
    Layer* formLayer = formSpread ? formSpread->GetNextLayer() : nullptr;
    Selection placed(m_pDocument);
    if (recordForm && formLayer) {
        // One e-commerce form a record, placed at the record's tile; the
        // copies keep their place in it.
        Selection form(m_pDocument, recordForm);
        // With the area at 100, an object at 150 and a tile offset of 300, a form created at 0
        // moves to 400 and the object to 50 inside it, which is 450 on the page, the same 150 +
        // 300 as without a form.
        MoveObjectsToLayer(target, form, offset.x + ax, offset.y + ay);
        MoveObjectsToLayer(formLayer, copies, -ax, -ay);
        carts->CopyFormSettings(m_pDocument, *area, *recordForm);
        Layer* walked = extending ? formLayer : target;
        auto* spread = dynamic_cast<Spread*>(target->GetSpread());
        if (spread && spread->GetPageCount() > 0) {
            OnPageVisitor onPage(spread, spread->GetPage(0), nullptr);
            onPage.WalkSubtree(walked);
            placed = onPage.Objects;
        }
        // Run on the form after the copies are inside it, so one visit starts from the form and
        // can reach them.
        MakePropertiesUnique(provider, count, form, spreadNumber, newSpreadNumber, record);
    } else {
        // A form without a layer can't hold the copies. It hasn't been placed on a layer, so it is
        // still owned here and deleted; for null this does nothing.
        delete recordForm;
        MakePropertiesUnique(provider, count, copies, spreadNumber, newSpreadNumber, record);
        MoveObjectsToLayer(target, copies, offset.x, offset.y);
        placed = copies;
    }
    DrawObjectArray pictures;
    FillArray(pictures, placed);
    MergeObjectsVisitor replacer(m_pDocument, provider);
    replacer.VisitObjectArray(&pictures);
    replacer.ReplacePictures();
}

void MergeInSituCmd::MoveObjectsToLayer(Layer* layer, Selection& selection, LONG dx, LONG dy)
{
    if (!layer)
        return;
    // The insert succeeds just the first time a spread is met, so each spread gets a single hold
    // however many records are placed on it.
    if (auto* spread = dynamic_cast<Spread*>(layer->GetSpread()); spread && m_HeldSpreads.insert(spread).second)
        m_TextWrapHolds.push_back(std::make_unique<Spread::TextWrapHold>(spread));
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        object->RelinkChildren();
        object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(double(dx), double(dy))), 0);
        layer->AddObject(object, false);
        object->RelinkChildren();
        object->NotifyReturnedToDocument();
    }
}

void MergeInSituCmd::UpdateDeferredTextWrap()
{
    // Destroying the holds ends the waiting. The set is cleared along with them, or a later
    // placement would take the spread for held and add no new hold.
    m_TextWrapHolds.clear();
    m_HeldSpreads.clear();
}

void MergeInSituCmd::MakePropertiesUnique(Story::CMailMergeProvider* provider, int recordCount,
                                          Selection& selection, int spreadNumber, int newSpreadNumber,
                                          int recordIndex)
{
    // The anchor map is shared by all records and spreads; what is gathered here is used by the
    // link update at the end of Do.
    MergeUniquePropertyVisitor visitor(m_pDocument, provider, &m_AnchorMap, recordCount, spreadNumber,
                                       newSpreadNumber, recordIndex);
    DrawObjectArray array;
    FillArray(array, selection);
    visitor.VisitObjectArray(&array);
}

void MergeInSituCmd::CopyPageProperties(Story::CMailMergeProvider* provider, WebSiteDocPage* templateNode,
                                        WebSiteDocPage* newNode, Spread* newSpread, int pageIndex)
{
    if (!templateNode || !newNode || !newSpread)
        return;
    WebPageProperties* from = templateNode->GetPageProperties();
    if (from)
        newSpread->SetPageProperties(from);
    WebPageProperties* properties = newSpread->GetPageProperties();
    if (!properties)
        return;
    // Page 0 keeps the template's file name, whose own page Do removes. Page 1 of "list.html"
    // becomes "list_1.html".
    if (pageIndex > 0)
        properties->SetFileName(NumberedFileName(properties->GetFileName(), pageIndex));
    newNode->SetTitle(ExpandMergeFields(provider, templateNode->GetTitle()));
    properties->SetPageName(ExpandMergeFields(provider, properties->GetPageName()));
    // The title text is expanded just when the page uses it; otherwise its fields stay as written.
    if (properties->GetUseTitle())
        properties->SetTitleText(ExpandMergeFields(provider, properties->GetTitleText()));
}

void MergeInSituCmd::CopyGuides(const Layer* from, Layer* to)
{
    if (!from || !to)
        return;
    // The flag selects the guide direction, 1 for vertical ones first, then 0 for the others. A
    // guide that can't be read is skipped.
    for (int vertical : {1, 0})
        for (int i = 0; i < from->GetGuideCount(vertical); ++i) {
            int position = 0;
            if (from->GetGuide(vertical, i, position))
                to->AddGuide(vertical, position);
        }
}

void MergeInSituCmd::CopyLayers(Spread* from, Spread* to)
{
    Layer* target = to->GetNextLayer();
    for (Layer* source = from->GetNextLayer(); source; source = from->GetNextLayer(source)) {
        // Layers are paired by order, and a missing one is appended. With three on the template
        // and one on the new spread, the first is overwritten and two are added; extra layers on
        // the new spread stay untouched.
        if (!target) {
            target = new Layer(to->GetPageCount());
            to->AppendChild(target);
        }
        target->CopyFrom(source);
        target = to->GetNextLayer(target);
    }
}
