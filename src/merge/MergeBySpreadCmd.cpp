/*
 * Builds the merged document spread by spread, so that the pages of a spread are repeated
 * together. MergeAllSpreads keeps the next free page of the target; CopySpread fills as many pages
 * as the spread has, and MergeSpread calls it again for each further group of records before
 * placing the records' objects. The position of the data source and the source text are restored
 * after each merged spread.
 */
#include "merge/MergeBySpreadCmd.h"

#include <vector>

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

MergeBySpreadCmd::MergeBySpreadCmd(DornelDoc* document, CmdTransaction* transaction)
    : MergeCmd(document, transaction)
{
}

MergeBySpreadCmd::~MergeBySpreadCmd() = default;

void MergeBySpreadCmd::Do()
{
    MergeIntoNewDocument(
        static_cast<void (MergeCmd::*)(DornelDoc&, DornelDoc&)>(&MergeBySpreadCmd::MergeAllSpreads));
}

void MergeBySpreadCmd::MergeAllSpreads(DornelDoc& from, DornelDoc& to)
{
    int target = 0;
    const int spreads = from.GetSpreadCount();
    // Here target is the next free page, not the last one used: a one-page spread followed by a
    // two-page spread with three groups moves it from 0 to 1 and then to 7.
    for (int i = 0; i < spreads; ++i) {
        Spread* spread = from.GetSpread(i);
        if (!spread)
            continue;
        if (FindMergeArea(spread)) {
            target = MergeSpread(from, to, i, target);
        } else {
            CopySpread(from, to, i, target, nullptr);
            target += spread->GetPageCount();
        }
    }
    // The copies went in ahead of the page the new document started with, so that page is now
    // last. It stays if nothing was copied, as the document's only page.
    if (to.GetPageCount() > 1)
        Kernel::CPtr<DocumentCmd>(new DeletePageCmd(&to, to.GetPageCount() - 1, 1, true))->Do();
}

void MergeBySpreadCmd::CopySpread(DornelDoc& from, DornelDoc& to, int spreadIndex, int target,
                                  const std::vector<Selection>* objects)
{
    Spread* spread = from.GetSpread(spreadIndex);
    DocModel* model = from.GetDocModel();
    // Without a document model or a spread there is no first page, and nothing is copied.
    const int first = spread && model ? model->GetFirstPageIndex(spread) : -1;
    if (first < 0)
        return;
    // The list is indexed by the page's position in the spread, so it needs an entry for each of
    // its pages.
    for (int k = 0; k < spread->GetPageCount(); ++k)
        CopyPage(from, to, first + k, target + k, objects ? &(*objects)[k] : nullptr);
}

int MergeBySpreadCmd::MergeSpread(DornelDoc& from, DornelDoc& to, int spreadIndex, int target)
{
    Spread* spread = from.GetSpread(spreadIndex);
    MergeArea* area = FindMergeArea(spread);
    DocModel* model = from.GetDocModel();
    const int first = model ? model->GetFirstPageIndex(spread) : 0;
    const int pages = spread->GetPageCount();
    // Each page's own objects, the area and its content left out.
    std::vector<Selection> pageObjects;
    int areaPage = 0;
    Selection areaObjects(&from);
    for (int k = 0; k < pages; ++k) {
        Selection objects = ObjectsOnPage(from, spread, k, nullptr);
        // This must be asked before the area is removed from the selection below.
        if (objects.Contains(area))
            areaPage = k;
        Selection inArea = ObjectsOnPage(from, spread, k, area);
        objects.RemoveObjects(inArea);
        objects.RemoveObject(area);
        // The area's content from all pages of the spread goes into one selection, because a
        // record is placed as a whole.
        for (int i = 0; i < inArea.GetCount(); ++i)
            areaObjects.AddObject(inArea.GetAt(i));
        pageObjects.push_back(objects);
    }
    Story::CMailMergeProvider* provider = from.GetMergeSource();
    // Without a data source the spread is copied once, minus the area's content, and the target
    // still moves on by its pages.
    if (!provider) {
        CopySpread(from, to, spreadIndex, target, &pageObjects);
        return target + pages;
    }
    const SourceState state = OpenSource(provider);
    UncomposeText();
    CopySpread(from, to, spreadIndex, target, &pageObjects);
    const int count = std::max(provider->GetRecordCount(), 0);
    if (area->GetLayoutManager().GetExtendPage()) {
        int inSpread = 0;
        // Only the first copy's spread takes the extended size.
        if (Spread* copy = SpreadOfPage(to, target, inSpread)) {
            const CRect extended = area->GetLayoutManager().GetExtendedPageRect(spread, count);
            Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&to, copy, extended.Width(), extended.Height()))
                ->Do();
        }
    }
    // Group g of the records goes to the g-th copy of the spread.
    int copies = 1;
    for (int record = 0; record < count; ++record) {
        ShowRecordProgress(record, count);
        // Moving the provider between uncomposing and updating makes the text follow the new
        // record before it is copied.
        UncomposeText();
        provider->MoveToRecord(record);
        FullUpdateText();
        const int group = area->GetLayoutManager().GetPageIndexForRecord(record);
        // The loop also fills skipped groups: with target 4 and two pages, group 2 after a single
        // copy adds copies at pages 6 and 8.
        while (group >= copies) {
            CopySpread(from, to, spreadIndex, target + copies * pages, &pageObjects);
            ++copies;
        }
        // The area's page keeps its place within each copy: target 4, group 2, two pages and
        // areaPage 1 give page 9.
        MergeAreaRecord(from, to, first + areaPage, target + group * pages + areaPage, *area, areaObjects,
                        record);
        // Cancel ends the records of this spread only; MergeAllSpreads goes on to the next one.
        if (IsCancelled())
            break;
    }
    UncomposeText();
    RestoreSource(provider, state);
    FullUpdateText();
    // Counts the copies made, not the records, so it is right after a cancel and with no records,
    // when there is one copy.
    return target + copies * pages;
}
