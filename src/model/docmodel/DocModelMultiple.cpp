/*
 * Keeps a document of many pages in spreads and turns page indexes into spreads, sheets, labels
 * and layouts. Without facing pages a spread holds one page, and inserting or deleting a page
 * works on the whole spread. With facing pages a new page is added at the end and the contents of
 * the later pages move up by one, while a deletion moves them down and drops the last page;
 * MovePageContent does each step. The edits return a PagePosition holding what is needed to take
 * them back. The setters that change how pages pair up capture the contents, switch the flag and
 * then restore, in that order, because the restoring works in the new arrangement.
 */
#include "model/docmodel/DocModelMultiple.h"

#include <algorithm>
#include <utility>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/Selection.h"
#include "model/commands/ConnectionsRef.h"
#include "model/settings/Layout.h"
#include "model/settings/MasterPosArray.h"
#include "model/settings/MasterPositions.h"
#include "model/settings/ObjectPosArray.h"
#include "model/settings/ObjectPositions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/kernel/CheckedNumbers.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(DocModelMultiple, DocModel, VERSIONABLE_SCHEMA | 10)

namespace {

// Version of this class's own part of the archive. There is one layout so far, so Serialize does
// not look at the number it gets back.
constexpr int kMultipleSchema = 0;

constexpr UINT IdsTwoPagesOf = 4345;
constexpr UINT IdsTwoPagesOfRange = 4346;
constexpr UINT IdsPageOf = 4347;
constexpr UINT IdsPageOfRange = 4348;

constexpr LONG kHintTextWrap = 17;

// Gives a list of its own, so callers can take the objects out of the spread or move them to
// another while they go through it.
std::vector<DrawObject*> ObjectsOnPage(Spread* spread, Page* page)
{
    OnPageVisitor visitor(spread, page, nullptr);
    visitor.VisitSpread(spread);
    std::vector<DrawObject*> objects;
    for (int i = 0; i < visitor.Objects.GetCount(); ++i)
        objects.push_back(visitor.Objects.GetAt(i));
    return objects;
}

} // namespace

DocModel* DocModelMultiple::Clone() const
{
    return CloneInto(new DocModelMultiple);
}

void DocModelMultiple::CopyFrom(const DocModel& other)
{
    DocModel::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, other);
}

const AttributeTable<DocModelMultiple>& DocModelMultiple::GetAttributeTable()
{
    using namespace Attr;
    using Self = DocModelMultiple;
    // The members, not the setters: a stored arrangement is read before
    // there are pages to re-flow.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DocModelMultiple), &DocModel::GetAttributeTable(),
        Field(&Self::m_bFacing, u"Facing", Bool{}, false, Stored),
        Field(&Self::m_bLeftStart, u"LeftStart", Bool{}, false, Stored),
        Field(&Self::m_bVertical, u"Vertical", Bool{}, false, Stored),
        Field(&Self::m_bDoubleMasterPage, u"DoubleMasterPage", Bool{}, false, Stored));
    return table;
}

CString DocModelMultiple::GetSpreadLabel(int spreadIndex) const
{
    if (GetDocument() && GetDocument()->GetDocumentMode() == 1)
        return GetPageName(spreadIndex);
    const int start = GetDocument() ? GetDocument()->GetPageNumberStart() : 1;
    const int pages = GetDocumentLastPageIndex(false) + 1;
    // Numbers in the label are counted from 1. Without a left start, facing spread 0 is a lone
    // page labelled by its index, and spread 1 has pages 2 and 3 (2 * 1 + 0 and the next). With a
    // left start, spread 0 already has pages 1 and 2, and spread 1 has 3 and 4.
    const int left = LeftStartOffset();
    const int i = spreadIndex;
    const bool facingCase = IsFacing() && (i > 0 || left == 1);
    Spread* spread = GetSpread(i);
    const bool twoPages = spread && spread->GetPageCount() > 1;
    const int first = 2 * i + left;
    CString label;
    if (start == 1) {
        if (!facingCase)
            label.Format(LoadResString(IdsPageOf), i + 1, pages);
        else if (!twoPages)
            label.Format(LoadResString(IdsPageOf), first, pages);
        else
            label.Format(LoadResString(IdsTwoPagesOf), first, first + 1, pages);
    } else {
        // When numbering starts elsewhere, the range is shown too. With a start of 5 and 8 pages
        // the last number is 12, and facing spread 1 without a left start reads 6 and 7.
        const int lastNumber = start + pages - 1;
        if (!facingCase)
            label.Format(LoadResString(IdsPageOfRange), start + i, start, lastNumber);
        else if (!twoPages)
            label.Format(LoadResString(IdsPageOfRange), first + start - 1, start, lastNumber);
        else
            label.Format(LoadResString(IdsTwoPagesOfRange), first + start - 1, first + start, start, lastNumber);
    }
    return label;
}

int DocModelMultiple::GetSheetOfPage(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex > GetDocumentLastPageIndex(false))
        return -1;
    // A left start leaves sheet 0 blank, so page 0 is on sheet 1. GetSheetCount counts that blank
    // sheet as well, which keeps this result below the count.
    return pageIndex + LeftStartOffset();
}

int DocModelMultiple::GetSheetCount() const
{
    const int last = GetDocumentLastPageIndex(false);
    return last < 0 ? 0 : last + 1 + LeftStartOffset();
}

V2DLtTranslate DocModelMultiple::GetSpreadTranslation(int spreadNumber) const
{
    // The first page of a facing document stands alone, and its rect starts at the origin like
    // that of any first page in a spread. Shifting the spread puts it on the second side: right of
    // the fold, or below it when vertical. A page 100 wide is moved by 100.
    if (spreadNumber != 0 || !IsFacing() || IsLeftStart())
        return V2DLtTranslate();
    const CRect right = GetPageRectInSpread(true);
    return V2DLtTranslate(double(right.left), double(right.top));
}

bool DocModelMultiple::CanChangePageCount() const
{
    return true;
}

int DocModelMultiple::GetPagesPerSheet() const
{
    return IsFacing() ? 2 : 1;
}

bool DocModelMultiple::IsFacing() const
{
    return m_bFacing;
}

bool DocModelMultiple::IsLeftStart() const
{
    return m_bLeftStart;
}

bool DocModelMultiple::IsVertical() const
{
    return m_bVertical;
}

bool DocModelMultiple::IsDoubleMasterPage() const
{
    // The stored flag counts just while pages face. It is kept when facing is turned off, so
    // turning it on again brings the double masters back into force.
    return IsFacing() && m_bDoubleMasterPage;
}

void DocModelMultiple::SetFacing(bool facing)
{
    if (facing == m_bFacing)
        return;
    // Has to come before the flag changes: the contents are found by the current pairing of pages
    // into spreads and put back by the new one.
    CapturedPages pages = CapturePageContents(false);
    m_bFacing = facing;
    RestorePageContents(pages, false);
}

void DocModelMultiple::SetLeftStart(bool leftStart)
{
    if (leftStart == m_bLeftStart)
        return;
    // Without facing pages there are no pairs to shift, so the flag is noted for later and the
    // spreads stay as they are.
    if (!IsFacing()) {
        m_bLeftStart = leftStart;
        return;
    }
    CapturedPages pages = CapturePageContents(false);
    m_bLeftStart = leftStart;
    RestorePageContents(pages, false);
}

void DocModelMultiple::SetVertical(bool vertical)
{
    if (vertical == m_bVertical)
        return;
    // A single page to a spread has no second page to stack, so the direction can change without
    // touching the pages.
    if (!IsFacing()) {
        m_bVertical = vertical;
        return;
    }
    // Pages first, while their masters still have their indexes.
    CapturedPages pages = CapturePageContents(false);
    CapturedPages masters = CapturePageContents(true);
    m_bVertical = vertical;
    // The masters come back before the pages, as the pages find their masters again by index.
    RestorePageContents(masters, true);
    RestorePageContents(pages, false);
}

void DocModelMultiple::SetDoubleMasterPage(bool doubleMaster)
{
    if (doubleMaster == m_bDoubleMasterPage)
        return;
    IDornelDoc* document = GetDocument();
    // Per page spread, per page, per layer: the master index in the new
    // arrangement.
    std::vector<std::vector<std::vector<int>>> remembered;
    // Tells whether page 0 sits by itself on the second side. It is asked before the change,
    // together with the master indexes, since both describe the arrangement being left.
    const bool firstPageAlone = IsFacing() && !IsLeftStart();
    for (int s = 0; s < GetSpreadCount(); ++s) {
        Spread* spread = GetSpread(s);
        // Added even for a spread that is null, so that positions in the outer list stay equal to
        // spread indexes when the masters are given back.
        auto& spreadMasters = remembered.emplace_back();
        if (!spread)
            continue;
        const std::vector<Layer*> layers = GetLayers(spread);
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            auto& pageMasters = spreadMasters.emplace_back();
            for (Layer* layer : layers) {
                Spread* master = layer->GetMasterSpread(static_cast<unsigned>(p));
                // Stays -1 when the layer has no master for this page or the master is not in the
                // list. It is still pushed, so the entries keep step with the layers.
                int index = -1;
                for (int m = 0; master && m < GetMasterSpreadCount(); ++m)
                    if (GetMasterSpread(m) == master)
                        index = m;
                // Going to double masters, single masters 0 and 1 become the two pages of master
                // 0, and 2 and 3 those of master 1. Going back, page p of double master 1 takes 2
                // + p. The lone first page has p = 0 but lies on the second side, so it takes the
                // second of the two.
                if (index >= 0) {
                    if (doubleMaster)
                        index /= 2;
                    else
                        index = 2 * index + (s == 0 && p == 0 && firstPageAlone ? 1 : p);
                }
                pageMasters.push_back(index);
            }
        }
    }
    // Rebuilding the masters leaves the pages' former links of no use. That is why indexes were
    // noted above and are looked up afresh in the loop below.
    CapturedPages masters = CapturePageContents(true);
    m_bDoubleMasterPage = doubleMaster;
    RestorePageContents(masters, true);
    for (int s = 0; s < GetSpreadCount() && s < static_cast<int>(remembered.size()); ++s) {
        Spread* spread = GetSpread(s);
        if (!spread)
            continue;
        const std::vector<Layer*> layers = GetLayers(spread);
        for (int p = 0; p < spread->GetPageCount() && p < static_cast<int>(remembered[s].size()); ++p) {
            const std::vector<int>& pageMasters = remembered[s][p];
            for (std::size_t l = 0; l < layers.size() && l < pageMasters.size(); ++l)
                layers[l]->SetMasterSpread(static_cast<unsigned>(p), GetMasterSpread(pageMasters[l]));
            // The masters the page knew are gone; it takes its first layer's.
            spread->GetPage(p)->SetMasterSpread(layers.empty() ? nullptr
                                                               : layers[0]->GetMasterSpread(static_cast<unsigned>(p)));
        }
    }
    (void)document;
    // Mirrored margins go together with double masters. MakePageLayout mirrors nothing without
    // this flag, so the pages have to be laid out again after it changes.
    Layout layout(GetLayout());
    layout.m_Mirror = doubleMaster;
    ApplyLayoutToAllPages(layout);
}

void DocModelMultiple::CreateDefaultSpreads()
{
    // Masters first: CreateDefaultPages asks for master spread 0.
    CreateDefaultMasters();
    CreateDefaultPages();
}

Spread* DocModelMultiple::MakeSpreadWithPage(const CRect& rect, const Layout& layout, Spread* master)
{
    // The caller owns the result until the document accepts it, and deletes it when InsertSpread
    // or InsertMasterSpread refuses. The page belongs to the spread from InsertPage on and needs
    // no deletion of its own.
    auto* spread = new Spread(GetDocument(), -1);
    auto* page = new Page(rect);
    page->SetLayout(layout);
    spread->InsertPage(page, master, -1);
    return spread;
}

PagePosition DocModelMultiple::InsertPage(int pageIndex, Selection* selection, Spread* master)
{
    IDornelDoc* document = GetDocument();
    if (!document)
        return PagePosition();
    const int count = CountPagesForInsert();
    // A negative index or one past the end means append.
    const int at = pageIndex < 0 || pageIndex > count ? count : pageIndex;
    // Made for index count, not for the requested index: with facing pages the new page is
    // physically the last one, and its margins must suit the side it falls on.
    const Layout layout = MakePageLayout(GetLayout(), count, false);
    const int left = LeftStartOffset();

    Spread* receiving = nullptr;
    if (!IsFacing()) {
        const int spreadIndex = std::clamp(at, 0, GetSpreadCount());
        receiving = MakeSpreadWithPage(GetPageRectInSpread(false), layout, master);
        if (!document->InsertSpread(receiving, spreadIndex)) {
            delete receiving;
            return PagePosition();
        }
        NotePagesInserted(1);
        AddSitePageNode(spreadIndex);
        return PagePosition(receiving, 0, nullptr, nullptr, nullptr, nullptr, false);
    }

    // The side the page falls on, and the last spread's own count: a site
    // page is a whole spread, so a site's facing spreads need not pair up,
    // and a spread never takes a third page.
    Spread* last = GetSpreadCount() > 0 ? GetSpread(GetSpreadCount() - 1) : nullptr;
    // Without a left start, page 1 opens a new spread ((1 + 1) % 2 is 0) and page 2 joins it (3 %
    // 2 is 1). With a left start, page 1 already joins page 0.
    const bool joinsLast = count > 0 && (count - left + 1) % 2 != 0 && last && last->GetPageCount() == 1;
    if (!joinsLast) {
        receiving = MakeSpreadWithPage(GetPageRectInSpread(false), layout, master);
        if (!document->InsertSpread(receiving, -1)) {
            delete receiving;
            return PagePosition();
        }
    } else {
        receiving = GetSpread(GetSpreadCount() - 1);
        auto* page = new Page(GetPageRectInSpread(true));
        page->SetLayout(layout);
        receiving->InsertPage(page, master, -1);
    }
    NotePagesInserted(1);
    // Facing spreads get no site node, but a site's pages are all named
    // whatever the model: a name given later by an unrelated step would not
    // be taken back with it.
    NameNewPages();

    Kernel::CPtr<ObjectPosArray> moved;
    Kernel::CPtr<MasterPosArray> masters;
    // Opens the gap from the end backwards, so that each target is already vacated. Inserting at 1
    // among 4 pages moves 3 to 4, 2 to 3 and 1 to 2, which leaves page 1 for the new content.
    if (at < count) {
        moved = new ObjectPosArray;
        masters = new MasterPosArray;
        for (int from = count - 1; from >= at; --from) {
            auto* record = new MasterPositions;
            masters->Add(record);
            if (std::unique_ptr<ObjectPositions> positions = MovePageContent(from, from + 1, selection, record))
                moved->Add(positions.release());
        }
        // The new page shows only the given master.
        int within = -1;
        if (Spread* spread = FindPageSpread(at, false, within)) {
            // Noted before the layers are changed, so that taking the insertion back can return
            // the masters this page showed.
            auto* record = new MasterPositions;
            record->Init(spread->GetPage(within), within);
            const std::vector<Layer*> layers = GetLayers(spread);
            for (Layer* layer : layers) {
                record->CaptureLayer(layer);
                layer->SetMasterSpread(static_cast<unsigned>(within), nullptr);
            }
            masters->Add(record);
            // One layer is enough to show the master; the others were cleared above, otherwise the
            // page would still show the masters of the content that moved away.
            if (!layers.empty())
                layers.front()->SetMasterSpread(static_cast<unsigned>(within), master);
        }
    }
    // The remainder keeps the sign of the dividend: the lone first page of a
    // document stands for its whole spread (-1).
    const int within = joinsLast ? 1 : std::min(0, (left + count - 1) % 2);
    // For an appended page nothing was moved, so both arrays are still null here.
    return PagePosition(receiving, within, moved.get(), masters.get(), nullptr, nullptr, false);
}

void DocModelMultiple::AddSitePageNode(int spreadIndex)
{
    // The document must exist and the spread must already be in it: both are used without a check,
    // and InsertPage calls this after the insertion has succeeded.
    IDornelDoc* document = GetDocument();
    WebSiteProperties* site = document->GetWebSiteProperties();
    if (!site)
        return;
    // The document keeps its site tree from the start, so the first page
    // gets its node too (the home page).
    auto* node = new WebSiteDocPage;
    node->SetPageProperties(GetSpread(spreadIndex)->GetPageProperties());
    Spread* before = spreadIndex > 0 ? GetSpread(spreadIndex - 1) : nullptr;
    const WebPageProperties* beforeProperties = before ? before->GetPageProperties() : nullptr;
    // The new node is placed relative to the node of the spread before it. That spread may itself
    // have been added a moment ago, so the newly made nodes are asked first and the site tree
    // second. The first spread has no predecessor and passes null.
    WebSiteDocPage* relative = LastNewSiteNode(beforeProperties);
    if (!relative && beforeProperties)
        relative = site->FindPageNode(beforeProperties);
    site->AddNode(node, relative, false, false);
    NoteNewSiteNode(node, node->GetPageProperties());
    NameNewPages();
}

PagePosition DocModelMultiple::InsertSpread(int spreadIndex, Spread* master)
{
    // Without facing pages a spread is a single page, so page and spread indexes are the same.
    if (!IsFacing())
        return InsertPage(spreadIndex, nullptr, master);
    IDornelDoc* document = GetDocument();
    if (!document)
        return PagePosition();
    if (!master)
        master = GetMasterSpread(0);
    const int left = LeftStartOffset();
    // The indexes passed here matter just for being odd or even. MakePageLayout adds one for a
    // left start, so 2 and 1 come out as 3 and 2, against 1 and 2 without it. Either way, in a
    // mirrored layout the first page gets the swapped margins and the second the plain ones.
    auto* spread = MakeSpreadWithPage(GetPageRectInSpread(false), MakePageLayout(GetLayout(), left ? 2 : 1, false),
                                      master);
    auto* second = new Page(GetPageRectInSpread(true));
    second->SetLayout(MakePageLayout(GetLayout(), left ? 1 : 2, false));
    spread->InsertPage(second, master, -1);
    // A whole pair goes in at the index itself. The pages after it keep their sides, so no
    // contents have to move as they do in InsertPage.
    if (!document->InsertSpread(spread, std::clamp(spreadIndex, 0, GetSpreadCount()))) {
        delete spread;
        return PagePosition();
    }
    NotePagesInserted(2);
    NameNewPages();
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, nullptr, false);
}

PagePosition DocModelMultiple::DeletePage(int pageIndex, Selection* selection)
{
    IDornelDoc* document = GetDocument();
    int within = -1;
    Spread* spread = document ? FindPageSpread(pageIndex, false, within) : nullptr;
    if (!spread)
        return PagePosition();
    // Taken out before anything moves, or the objects of the next page would land among those
    // being deleted. The connections remember where they belong and go into the returned position.
    Kernel::CPtr<ConnectionsRef> connections =
        TakeObjectsOut(ObjectsOnPage(spread, spread->GetPage(within)));

    if (!IsFacing()) {
        const int spreadIndex = GetSpreadIndexOfPage(pageIndex, false);
        try {
            document->DeleteSpreads(spreadIndex, 1);
        } catch (...) {
            // A listener refused the spread's leaving: it stays, with its
            // objects back on it.
            connections->ReconnectAll();
            throw;
        }
        return PagePosition(spread, 0, nullptr, nullptr, connections.get(), nullptr, false);
    }

    const int last = GetDocumentLastPageIndex(false);
    Kernel::CPtr<ObjectPosArray> moved(new ObjectPosArray);
    Kernel::CPtr<MasterPosArray> masters(new MasterPosArray);
    const int lastSpreadIndex = GetSpreadCount() - 1;
    Spread* lastSpread = GetSpread(lastSpreadIndex);
    // Later contents move down, so what leaves the document is the last page, not the one asked
    // for. If it is alone in its spread the spread goes, otherwise its second page does. Without a
    // left start, deleting the sole page gives -1, (0 + 0 - 1) % 2, which stands for the whole
    // spread.
    const bool wholeSpread = lastSpread->GetPageCount() <= 1;
    const int removedWithin = wholeSpread ? std::min(0, (LeftStartOffset() + last - 1) % 2) : 1;
    // The record of what has changed so far; a view that fails on the way
    // gets the document back as it was.
    PagePosition position(lastSpread, removedWithin, moved.get(), masters.get(), connections.get(),
                          wholeSpread ? nullptr : lastSpread->GetPage(1), false);
    // Gathers the moved objects of all steps, so that the views are told once at the end, not
    // after each page and in a half-moved document.
    Selection wrapped;
    m_pDeferredWrap = &wrapped;
    try {
        // Upwards, as each page moves into the one just emptied: deleting page 1 of 4 moves 2 to
        // 1, then 3 to 2. For the last page the loop does not run.
        for (int from = pageIndex + 1; from <= last; ++from) {
            auto* record = new MasterPositions;
            // Added before the move, so that if the move throws, Restore finds the record of the
            // step that was under way.
            masters->Add(record);
            if (std::unique_ptr<ObjectPositions> positions = MovePageContent(from, from - 1, selection, record))
                moved->Add(positions.release());
        }
        // Deferring ends with the moves, before the document is told to drop the last page.
        m_pDeferredWrap = nullptr;
        if (wholeSpread) {
            document->DeleteSpreads(lastSpreadIndex, 1);
        } else {
            auto* record = new MasterPositions;
            // With the page: the layers' masters overwrite its own note,
            // which Undo must give back too.
            record->Init(lastSpread->GetPage(1), 1);
            for (Layer* layer : GetLayers(lastSpread))
                record->CaptureLayer(layer);
            masters->Add(record);
            lastSpread->RemovePage(1);
        }
        if (!wrapped.IsEmpty())
            document->UpdateAllViews(nullptr, kHintTextWrap, &wrapped);
    } catch (...) {
        // The pointer refers to a local selection that ends with this call, so it must be cleared
        // first. Restore may move contents as well and must not add to it.
        m_pDeferredWrap = nullptr;
        position.Restore();
        throw;
    }
    return position;
}

PagePosition DocModelMultiple::DeleteSpread(int spreadIndex)
{
    if (!IsFacing())
        return DeletePage(spreadIndex, nullptr);
    Spread* spread = GetSpread(spreadIndex);
    if (!spread)
        return PagePosition();
    // Other spreads keep their contents here: a whole spread goes, so the sides of the remaining
    // pages do not change.
    Kernel::CPtr<ConnectionsRef> connections = TakeObjectsOut(GetSpreadObjects(spread));
    // Made while the spread is in the document: out of it, the spread has
    // neither its number nor its document, and Restore could not put it back.
    PagePosition position(spread, -1, nullptr, nullptr, connections.get(), nullptr, false);
    try {
        GetDocument()->DeleteSpreads(spreadIndex, 1);
    } catch (...) {
        connections->ReconnectAll();
        throw;
    }
    return position;
}

PagePosition DocModelMultiple::InsertMasterSpread(int masterIndex, const CString& name, bool twoPages)
{
    IDornelDoc* document = GetDocument();
    if (!document)
        return PagePosition();
    // Index of the first page among all master pages: 2 for double master 1, or 1 when masters are
    // single. It decides which side the margins are made for.
    const int first = masterIndex * (IsDoubleMasterPage() ? 2 : 1);
    auto* spread = MakeSpreadWithPage(GetPageRectInSpread(false), MakePageLayout(GetLayout(), first, true), nullptr);
    spread->SetMasterSpreadName(name);
    if (twoPages) {
        auto* second = new Page(GetPageRectInSpread(true));
        second->SetLayout(MakePageLayout(GetLayout(), first + 1, true));
        spread->InsertPage(second, nullptr, -1);
    }
    // The index is clamped, so one past the end appends the master. On refusal the spread is still
    // ours to delete, along with its pages.
    if (!document->InsertMasterSpread(spread, std::clamp(masterIndex, 0, GetMasterSpreadCount()))) {
        delete spread;
        return PagePosition();
    }
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, nullptr, true);
}

PagePosition DocModelMultiple::DeleteMasterSpread(int masterIndex)
{
    return RemoveMasterSpread(masterIndex);
}

bool DocModelMultiple::GetSheetPlacements(PlacementArray& placements, int sheet, int bleed)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return false;
    const int left = LeftStartOffset();
    Placement placement;
    if (IsFacing()) {
        // Without a left start, sheets 0, 1, 2, 3 belong to spreads 0, 1, 1, 2. With one, sheet 0
        // gives -1, the blank sheet, and sheets 1 and 2 both give spread 0. The place within the
        // spread follows from the page index, sheet minus left.
        const int spreadIndex = (sheet + 1) / 2 - left;
        Spread* spread = spreadIndex != -1 ? GetSpread(spreadIndex) : nullptr;
        const int within = spread ? sheet - left - GetFirstPageIndex(spread) : -1;
        if (spread && within >= 0 && within < spread->GetPageCount()) {
            placement.m_pSpread = spread;
            placement.m_Clip = spread->GetPageRect(within);
            placement.m_Transform = MakeTranslation(-placement.m_Clip.left, -placement.m_Clip.top);
        }
    } else if (sheet - left >= 0) {
        if (Spread* spread = GetSpread(sheet - left)) {
            placement.m_pSpread = spread;
            placement.m_Clip = spread->GetPagesRect();
        }
    }
    // Odd sheets of a vertical model are turned by half over the full sheet, as are the odd sides
    // of a double-sided top fold.
    if (IsVertical() && sheet % 2 == 1) {
        const CSize sheetSize = GetPageDimensions();
        AppendHalfTurn(placement.m_Transform, sheetSize.cx, sheetSize.cy);
    }
    // Nothing to show is a valid answer for the blank sheet ahead of a left start and a failure
    // for others.
    if (!placement.m_pSpread)
        return sheet == 0 && left == 1;
    // Grows on all four sides, as there is no fold within the sheet. The transform was taken from
    // the clip before that, so the page itself stays in place.
    if (bleed != 0)
        placement.m_Clip.InflateRect(bleed, bleed);
    placements.push_back(placement);
    return true;
}

bool DocModelMultiple::GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed)
{
    return GetSheetPlacements(placements, pageIndex, bleed);
}

Layout DocModelMultiple::MakePageLayout(const Layout& source, int pageIndex, bool master) const
{
    Layout layout(source);
    if (!IsFacing() || !source.m_Mirror)
        return layout;
    // Odd indexes stand for the first side of a spread. Without a left start that fits as it is:
    // page 0 is alone on the second side and page 1 is first in its spread. With a left start, and
    // for masters, index 0 is already on the first side, so the count is moved by one.
    if (master || IsLeftStart())
        ++pageIndex;
    if (pageIndex % 2 == 0)
        return layout;
    // Refers to the source, whose margins stay unswapped; the layout's own would give the guide
    // shift the wrong sign. With left 10 and right 30 the left margin becomes 30, and column
    // guides move by +20 along with it.
    const CRect& margins = source.m_Margins;
    if (IsVertical()) {
        std::swap(layout.m_Margins.top, layout.m_Margins.bottom);
        for (CGridGuides& guide : layout.m_GridGuides)
            if (!guide.m_Column)
                guide.m_YCoordinate += margins.bottom - margins.top;
    } else {
        std::swap(layout.m_Margins.left, layout.m_Margins.right);
        for (CGridGuides& guide : layout.m_GridGuides)
            if (guide.m_Column)
                guide.m_XCoordinate += margins.right - margins.left;
    }
    return layout;
}

std::unique_ptr<ObjectPositions> DocModelMultiple::MovePageContent(int fromPage, int toPage, Selection* selection,
                                                                   MasterPositions* masterRecord)
{
    int sourceWithin = -1;
    int targetWithin = -1;
    Spread* source = FindPageSpread(fromPage, false, sourceWithin);
    Spread* target = FindPageSpread(toPage, false, targetWithin);
    if (!source || !target)
        return nullptr;
    Page* sourcePage = source->GetPage(sourceWithin);
    Page* targetPage = target->GetPage(targetWithin);
    // Notes the target's state before any of it is overwritten. Page properties belong to the
    // spread, so they are noted and carried over just when the content changes spreads.
    if (masterRecord) {
        masterRecord->Init(targetPage, targetWithin);
        if (source != target)
            masterRecord->CapturePageProperties(target);
    }
    if (const WebPageProperties* properties = source->GetPageProperties(); properties && source != target)
        target->SetPageProperties(properties);
    if (Page* first = GetPage(0, false))
        targetPage->SetLayout(MakePageLayout(Layout(*first->GetLayout()), toPage, false));

    const std::vector<DrawObject*> objects = ObjectsOnPage(source, sourcePage);
    // Must be gathered now: once the objects are captured out of the tree, their parent no longer
    // tells which layer they came from. Entry i belongs to object i, and null means the parent was
    // not a layer.
    std::vector<const LayerInfo*> formerLayers;
    for (DrawObject* object : objects) {
        auto* layer = dynamic_cast<Layer*>(object->GetParent());
        formerLayers.push_back(layer ? layer->GetInfo() : nullptr);
    }
    Selection captured;
    for (DrawObject* object : objects)
        captured.AddObject(object);
    auto positions = std::make_unique<ObjectPositions>();
    // Out of the tree each object keeps where it stood on the spread.
    positions->Capture(captured, true, true);

    const CRect sourceMargins = sourcePage->GetMarginRect();
    // Read after the target has got its new layout, since mirrored margins depend on the side the
    // page is on.
    const CRect targetMargins = targetPage->GetMarginRect();

    const std::vector<Layer*> sourceLayers = GetLayers(source);
    std::vector<LayerInfo*> infos;
    // Marks source layers with nothing to carry: no master for this page, no guides and no objects
    // of the page. The objects are out of the tree by now, so formerLayers has to answer for them.
    // A layer beyond the number of bits in the mask is left unmarked, which also avoids an
    // undefined shift.
    unsigned long dropMask = 0;
    for (std::size_t i = 0; i < sourceLayers.size(); ++i) {
        Layer* layer = sourceLayers[i];
        infos.push_back(layer->GetInfo());
        const bool heldObjects = std::find(formerLayers.begin(), formerLayers.end(), layer->GetInfo()) !=
                                 formerLayers.end();
        if (!layer->GetMasterSpread(static_cast<unsigned>(sourceWithin)) && layer->GetGuideCount(0) == 0 &&
            layer->GetGuideCount(1) == 0 && !heldObjects && i < sizeof(dropMask) * 8)
            dropMask |= 1ul << i;
    }
    std::vector<std::pair<LayerInfo*, LayerInfo*>> map;
    target->MergeLayers(infos, dropMask, map, selection);
    // Leads from a source layer to the one on the target that MergeLayers matched it with. Null
    // means there is no match, and callers have to allow for that.
    auto mapped = [&](const LayerInfo* from) -> Layer* {
        for (const auto& [recorded, actual] : map)
            if (recorded == from)
                return FindLayerOfInfo(target, actual);
        return nullptr;
    };

    // Every target layer is cleared, not just the matched ones; otherwise a layer with no
    // counterpart would go on showing its former master on this page. When both pages share a
    // spread, the source keeps its entry, since the two have different places within it.
    for (Layer* layer : GetLayers(target)) {
        if (masterRecord)
            masterRecord->CaptureLayer(layer);
        layer->SetMasterSpread(static_cast<unsigned>(targetWithin), nullptr);
    }
    for (Layer* sourceLayer : sourceLayers) {
        Layer* targetLayer = mapped(sourceLayer->GetInfo());
        if (!targetLayer)
            continue;
        targetLayer->SetMasterSpread(static_cast<unsigned>(targetWithin),
                                     sourceLayer->GetMasterSpread(static_cast<unsigned>(sourceWithin)));
        // Guides inside the source margins follow the content; a copy, as
        // the two layers may be one.
        for (const int vertical : {0, 1}) {
            const LONG low = vertical ? sourceMargins.left : sourceMargins.top;
            const LONG high = vertical ? sourceMargins.right : sourceMargins.bottom;
            // Guides keep their distance from the margin: with left margins of 10 and 30, a guide
            // at 25 lands at 45. One that stands exactly on the high margin is not taken.
            const LONG shift = vertical ? targetMargins.left - low : targetMargins.top - low;
            std::vector<int> guides;
            for (int g = 0; g < sourceLayer->GetGuideCount(vertical); ++g) {
                int position = 0;
                if (sourceLayer->GetGuide(vertical, g, position) && position >= low && position < high)
                    guides.push_back(position);
            }
            for (const int position : guides)
                targetLayer->AddGuide(vertical, position + shift);
        }
    }

    // Objects keep their distance from the top left corner of the margins, so between mirrored
    // pages they shift along with the text area.
    const CSize offset(targetMargins.left - sourceMargins.left, targetMargins.top - sourceMargins.top);
    Selection movedObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        PlaceObject(objects[i], mapped(formerLayers[i]), target, offset);
        movedObjects.AddObject(objects[i], true);
    }
    // While DeletePage is running, the objects are just collected for its single update. Otherwise
    // the views hear of this page at once.
    if (m_pDeferredWrap) {
        for (int i = 0; i < movedObjects.GetCount(); ++i)
            m_pDeferredWrap->AddObject(movedObjects.GetAt(i), true);
    } else if (GetDocument()) {
        GetDocument()->UpdateAllViews(nullptr, kHintTextWrap, &movedObjects);
    }
    return positions;
}

void DocModelMultiple::CreateDefaultPages()
{
    InsertPage(0, nullptr, GetMasterSpread(0));
}

void DocModelMultiple::CreateDefaultMasters()
{
    // Has no name, and has two pages when masters are double, so that page 0 finds a master for
    // its side.
    InsertMasterSpread(0, CString(), IsDoubleMasterPage());
}

CRect DocModelMultiple::GetPageRectInSpread(bool second) const
{
    const CSize size = GetPageDimensions();
    if (!second)
        return CRect(0, 0, size.cx, size.cy);
    if (IsVertical())
        return CRect(0, size.cy, size.cx, 2 * size.cy);
    return CRect(size.cx, 0, 2 * size.cx, size.cy);
}

bool DocModelMultiple::HoldsPageRects() const
{
    // Either direction: the orientation and the stacking can change later.
    const CSize size = GetPageDimensions();
    // The second page's rect ends at twice the width or height, which must still fit an int. A
    // width above 1073741823 would overflow in GetPageRectInSpread.
    return Kernel::CheckedMul(2, int(size.cx)) && Kernel::CheckedMul(2, int(size.cy));
}

void DocModelMultiple::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kMultipleSchema);
    DocModel::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    // Checked after the base part has been read, since the page dimensions must be known. Loading
    // stops here, before any page rect is built from a size that cannot be doubled.
    if (ar.IsLoading() && !HoldsPageRects())
        throw CArchiveException(CArchiveException::badIndex);
}

bool DocModelMultiple::ExchangeProperties(PropertyExchange& ex)
{
    DocModel::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The same check as in Serialize, but reported by the result instead of an exception. Storing
    // does not fail on it.
    return !ex.IsLoading() || HoldsPageRects();
}
