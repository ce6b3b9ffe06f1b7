/*
 * Builds the merged document page by page. MergeAllPages walks the source pages and keeps the
 * index of the target page; a page without a merge area is copied once, and one with an area goes
 * to MergePage, which adds a page for each further group of records. The source's record position
 * and text layouts are changed on the way, so MergePage restores both before it returns.
 */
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

MergeByPageCmd::MergeByPageCmd(DornelDoc* document, CmdTransaction* transaction)
    : MergeCmd(document, transaction)
{
}

MergeByPageCmd::~MergeByPageCmd() = default;

void MergeByPageCmd::Do()
{
    // The cast to a MergeCmd member pointer holds because MergeIntoNewDocument calls it on this
    // same object.
    MergeIntoNewDocument(
        static_cast<void (MergeCmd::*)(DornelDoc&, DornelDoc&)>(&MergeByPageCmd::MergeAllPages));
}

void MergeByPageCmd::MergeAllPages(DornelDoc& from, DornelDoc& to)
{
    int target = 0;
    const int pages = from.GetPageCount();
    // MergePage returns the last page it used and ++target steps past it: an area page at target 1
    // with three groups returns 3, so the next source page goes to 4.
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

int MergeByPageCmd::MergePage(DornelDoc& from, DornelDoc& to, int page, int target)
{
    int inSpread = 0;
    Spread* spread = SpreadOfPage(from, page, inSpread);
    MergeArea* area = FindMergeArea(spread);
    Story::CMailMergeProvider* provider = from.GetMergeSource();
    Selection pageObjects = ObjectsOnPage(from, spread, inSpread, nullptr);
    const Selection areaObjects = ObjectsOnPage(from, spread, inSpread, area);
    // What remains is the fixed content, repeated on each copy of the page; the area's own objects
    // are copied per record instead.
    pageObjects.RemoveObjects(areaObjects);
    pageObjects.RemoveObject(area);
    // Without a data source the page is still copied, but without the area and its content.
    if (!provider) {
        CopyPage(from, to, page, target, &pageObjects);
        return target;
    }
    const SourceState state = OpenSource(provider);
    UncomposeText();
    CopyPage(from, to, page, target, &pageObjects);
    // With no records the page appears once, without any area content.
    const int count = std::max(provider->GetRecordCount(), 0);
    if (area->GetLayoutManager().GetExtendPage()) {
        int toIndex = 0;
        // Only the spread of the first copy is resized, to the rectangle worked out for the full
        // record count.
        if (Spread* copy = SpreadOfPage(to, target, toIndex)) {
            const CRect extended = area->GetLayoutManager().GetExtendedPageRect(spread, count);
            Kernel::CPtr<DocumentCmd>(new ChangePageSizeCmd(&to, copy, extended.Width(), extended.Height()))
                ->Do();
        }
    }
    // Group g of the records goes to the new document's page first + g.
    const int first = target;
    for (int record = 0; record < count; ++record) {
        ShowRecordProgress(record, count);
        // The layouts are uncomposed before the provider moves and fully updated after it, so that
        // the text follows the current record when its objects are copied.
        UncomposeText();
        provider->MoveToRecord(record);
        FullUpdateText();
        const int groupPage = first + area->GetLayoutManager().GetPageIndexForRecord(record);
        // With first 2, a record of group 1 needs page 3, so the page is copied once more. One
        // copy per step suffices only while the group rises by at most one from record to record.
        if (groupPage > target) {
            CopyPage(from, to, page, groupPage, &pageObjects);
            target = groupPage;
        }
        MergeAreaRecord(from, to, page, target, *area, areaObjects, record);
        // The test follows the merge, so the current record is complete, and the break still
        // reaches the restoring steps below.
        if (IsCancelled())
            break;
    }
    UncomposeText();
    RestoreSource(provider, state);
    FullUpdateText();
    return target;
}
