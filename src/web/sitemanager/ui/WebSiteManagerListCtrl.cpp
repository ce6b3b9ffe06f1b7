/*
 * Backs the site-wide lists: gives each row a record with its cells, draws the first column, ends
 * the list with blank rows, runs the row menu and works out where a spread stands in the document.
 * A refill goes from ClearShownRows through the derived list's InsertRow calls to FinishRefill,
 * which adds the blank rows, sorts and counts the ticks. A SpreadPlaces object held during the
 * fill makes PlaceSpread remember its answers. ReleaseRows comes before destruction, because it
 * needs the derived list's FreeRowData.
 */
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/IWebEditHost.h"
#include "document/text/StoryNavigator.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

namespace CP = WebToolsCellPainter;

// Makes at least one cell even for a column count of 0, so GetCells has something to point at. The
// span looks into m_OwnCells, which stays put because the vector is never resized here and records
// cannot be copied.
WebSiteManagerListCtrlData::WebSiteManagerListCtrlData(int columns, int id, bool blank)
    : m_OwnCells(static_cast<size_t>(std::max(columns, 1))), m_bBlank(blank)
{
    m_Cells.cells = m_OwnCells;
    m_Cells.id = id;
}

// Leaves the span empty, so GetCells gives null until the derived constructor calls HoldCells.
WebSiteManagerListCtrlData::WebSiteManagerListCtrlData(int id, bool blank) : m_bBlank(blank)
{
    m_Cells.id = id;
}

WebSiteManagerListCtrlData::~WebSiteManagerListCtrlData() = default;

// Identity is the strictest answer: after a refill with new records nothing matches unless a
// derived record compares what it shows.
bool WebSiteManagerListCtrlData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    return this == &other;
}

int WebSiteManagerListCtrl::s_nSiteSharedFirstColumnWidth = 90;

WebSiteManagerListCtrl::WebSiteManagerListCtrl(QWidget* parent) : WebToolsListCtrl(parent) {}

WebSiteManagerListCtrl::~WebSiteManagerListCtrl()
{
    // Only the blank rows belong to this class. The derived part is already gone here, so
    // FreeRowData cannot be called from this point.
    FreeBlankRows();
}

void WebSiteManagerListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // The width is static and so shared by the whole family; setting it only on first activation
    // keeps a later call from overwriting a width set since.
    if (firstActivation && ShowsPagesAsFilenames())
        s_nSiteSharedFirstColumnWidth = 110;
    m_pDocument = document;
    m_pView = view;
    InitList();
}

int WebSiteManagerListCtrl::InsertRow(int index, WebSiteManagerListCtrlData* rowData, const CString& text, int image)
{
    return InsertItem(index, text, rowData, image == kNoImage ? -1 : image);
}

void WebSiteManagerListCtrl::AddBlankRows(int index)
{
    // m_pBlankRows holds the owning pointers, so the earlier blank records must go before the
    // slots are filled again. The new ones get as many cells as there are columns now.
    FreeBlankRows();
    const int columns = GetColumnCount();
    for (int i = 0; i < BlankRowCount; ++i)
    {
        auto* blank = new WebSiteManagerListCtrlData(columns, WebSiteManagerListCtrlData::kBlankRowId, true);
        for (CellState& cell : blank->GetCellBlock()->cells)
            cell.enabled = 0;
        m_pBlankRows[i] = blank;
        // With 40 rows shown and index 40, the blank rows become rows 40 and 41.
        InsertItem(index + i, CString(), blank, -1);
    }
}

// Deletes the blank records but leaves their rows standing with null data, which CompareBlankRows
// still counts as blank. If the rows are already gone, the search finds nothing and the record is
// deleted all the same.
void WebSiteManagerListCtrl::FreeBlankRows()
{
    for (WebSiteManagerListCtrlData*& blank : m_pBlankRows)
    {
        if (!blank)
            continue;
        // A blank row stands once, and at the end after every sort: looked
        // for from there, not from the top of thousands of rows.
        for (int row = GetItemCount() - 1; row >= 0; --row)
            if (GetItemData(row) == blank)
            {
                // Cleared before the delete, so no row is left pointing at a freed record.
                SetItemData(row, nullptr);
                break;
            }
        delete blank;
        blank = nullptr;
    }
}

void WebSiteManagerListCtrl::TickContextRow()
{
    // A row without a record or without cells gives null here, and then neither the tick nor the
    // count changes.
    if (CellState* cells = GetRowCells(m_nContextRow))
    {
        cells[TickColumn].value = 1;
        RedrawRow(m_nContextRow);
        UpdateTickCount(true);
    }
}

void WebSiteManagerListCtrl::UntickContextRow()
{
    if (CellState* cells = GetRowCells(m_nContextRow))
    {
        cells[TickColumn].value = 0;
        RedrawRow(m_nContextRow);
        UpdateTickCount(true);
    }
}

CellState* WebSiteManagerListCtrl::GetRowCells(int row) const
{
    WebSiteManagerListCtrlData* data = GetRowData(row);
    return data ? data->GetCells() : nullptr;
}

void WebSiteManagerListCtrl::OnEndTrack()
{
    SetTracking(false);
    LayoutFooter();
}

void WebSiteManagerListCtrl::SetSharedFirstColumnWidth(int width)
{
    // ReleaseRows raises this flag, so width changes reported during teardown do not replace the
    // shared width.
    if (!ListsBeingDestroyed())
        s_nSiteSharedFirstColumnWidth = width;
}

int WebSiteManagerListCtrl::GetSharedFirstColumnWidth() const
{
    return s_nSiteSharedFirstColumnWidth;
}

void WebSiteManagerListCtrl::CreateRowImages()
{
    VUIImageList& images = GetRowImages();
    images.Create(RowImageSize, RowImageSize, Qt::white);
    // The order must match RowImage, whose values are used as indexes into this image list.
    for (unsigned id : {15076u, 15070u, 15068u, 15078u, 15072u, 15071u, 15069u})
        images.AddFromResource(id);
}

// Without check boxes the image and text stand at fixed offsets and the row's indent is ignored.
// With them the box moves by the indent and the rest follows it: a box whose right() is 16 puts
// the image at 19 and the text at 38. QRect::right() is the last pixel inside, hence the extra 1.
// Either way the text starts 19 pixels after the image.
void WebSiteManagerListCtrl::DrawFirstColumnCell(int row, int, QPainter& dc, const QColor& textColour,
                                                 const QColor&, const QRect& rect, int value)
{
    const CString text = GetItemText(row, 0);
    const int indent = std::max(0, GetRowIndent(row));
    int imageLeft = rect.left() + 5;
    int textLeft = rect.left() + 24;
    if (GetHeader()->GetShowCheckBoxes())
    {
        // A row without text has its box centred instead, indent or not: in a cell 90 wide, a box
        // of 14 starts 38 pixels in.
        QRect box = GetCheckRect(rect.topLeft()).translated(indent, 0);
        if (text.IsEmpty())
            box.moveLeft(rect.left() + (rect.width() - box.width()) / 2);
        CP::DrawCheckBox(dc, box, IsListEnabled(), value != 0);
        imageLeft = box.right() + 1 + 2;
        textLeft = box.right() + 1 + 21;
    }
    GetRowImages().Draw(dc, GetItemImage(row), QPoint(imageLeft, rect.top()));
    // The width is held at 0 when the column is too narrow to reach the text.
    CP::DrawCellText(dc, QRect(textLeft, rect.top(), std::max(0, rect.right() - textLeft + 1), rect.height()), text,
                     textColour, 0);
}

void WebSiteManagerListCtrl::OnRadioChangeMsg(int column, int value)
{
    HandleRadioChange(column, value);
}

int WebSiteManagerListCtrl::OnPreActivationFtComboMsg(int)
{
    return 0;
}

void WebSiteManagerListCtrl::ClearRows()
{
    // The rows go with their pointers; the list frees the records after.
    DeleteAllItems();
}

// The tests run in order of index. With 2 masters and 5 pages, 0 and 1 are masters, 2 is the home
// page, 3 to 6 are pages, 7 is the pasteboard and 8 upwards external links. With no pages, index 2
// is the pasteboard, which is why the home test also asks for a page.
int WebSiteManagerListCtrl::GetSpreadImage(int spreadIndex, int masterCount, int pageCount)
{
    if (spreadIndex < masterCount)
        return ImageMasterPage;
    if (spreadIndex == masterCount && pageCount > 0)
        return ImageHomePage;
    if (spreadIndex < masterCount + pageCount)
        return ImagePage;
    if (spreadIndex == masterCount + pageCount)
        return ImagePasteboard;
    return ImageExternalLink;
}

int WebSiteManagerListCtrl::GetSpreadImage(int spreadIndex) const
{
    int masters = 0;
    int pages = 0;
    if (m_pDocument)
    {
        masters = m_pDocument->GetMasterSpreadCount();
        pages = m_pDocument->GetPageCount();
    }
    return GetSpreadImage(spreadIndex, masters, pages);
}

// Scopes may nest: m_bOuter is read before the flag is raised, so only the first one finds it
// clear.
WebSiteManagerListCtrl::SpreadPlaces::SpreadPlaces(const WebSiteManagerListCtrl& list)
    : m_List(list), m_bOuter(!list.m_bKeepPlaces)
{
    m_List.m_bKeepPlaces = true;
}

WebSiteManagerListCtrl::SpreadPlaces::~SpreadPlaces()
{
    // An inner scope must leave the kept places alone, as the outer one still uses them. The outer
    // one drops them all, and the emptied page list makes the next scope read the document afresh.
    if (!m_bOuter)
        return;
    m_List.m_bKeepPlaces = false;
    m_List.m_Places.clear();
    m_List.m_PageSpreads.clear();
}

void WebSiteManagerListCtrl::PlaceSpread(const Spread* spread, CString& pageName, int& image, int& key) const
{
    // The reference may be to m_LastPlace, which the next call overwrites, so the fields are
    // copied out at once.
    const SpreadPlace& place = Place(spread, true);
    pageName = place.pageName;
    image = place.image;
    key = place.key;
}

void WebSiteManagerListCtrl::PlaceSpread(const Spread* spread, int& image, int& key) const
{
    const SpreadPlace& place = Place(spread, false);
    image = place.image;
    key = place.key;
}

// Finds the spread's page name, image and sort key. A kept place worked out with its name also
// serves a call that needs none; one without a name is worked out again when the name is asked
// for.
const WebSiteManagerListCtrl::SpreadPlace& WebSiteManagerListCtrl::Place(const Spread* spread, bool named) const
{
    // While places are kept, a page spread keeps its own beside it in the
    // list of pages, any other spread in the map.
    ListedSpread* listed = m_bKeepPlaces ? ListedPageSpread(spread) : nullptr;
    SpreadPlace* kept = nullptr;
    if (listed)
        kept = &listed->place;
    else if (m_bKeepPlaces)
        kept = &m_Places[spread];
    if (kept && kept->known && (kept->named || !named))
        return *kept;
    SpreadPlace& place = kept ? *kept : m_LastPlace;
    // Reset first, so that no name from an earlier spread or pass is left behind.
    place = SpreadPlace();
    place.known = true;
    place.named = named;
    DornelDoc* document = m_pDocument;
    const int masters = document ? document->GetMasterSpreadCount() : 0;
    const int pages = document ? document->GetSpreadCount() : 0;
    if (!spread || !document) {
        place.pageName = CString(u"Pasteboard");
        place.image = ImagePasteboard;
        // Keys follow the sort order: with 2 masters and 5 page spreads, masters get 0 and 1,
        // pages 2 to 6 and the pasteboard 7.
        place.key = masters + pages;
    } else if (!listed && spread->IsMasterSpread()) {
        // A listed page spread is no master page.
        place.key = document->GetMasterIndex(spread);
        // Master pages have no page properties of their own: the name the other lists give them.
        const DocModel* model = document->GetDocModel();
        if (named && model)
            place.pageName = model->GetMasterPageName(place.key, true);
        place.image = ImageMasterPage;
    } else if (const SpreadIndex where = FindPageSpread(spread); where.spread < 0) {
        place.pageName = CString(u"Pasteboard");
        place.image = ImagePasteboard;
        place.key = masters + pages;
    } else {
        // Names go by page index, which a spread of several pages leaves
        // behind the spread index: the page's own name, else the default
        // name of its first page, as the document names it.
        if (named) {
            const WebPageProperties* properties = spread->GetPageProperties();
            // Under the setting the page goes by its output file, as the
            // page filter beside the list names it.
            if (properties)
                place.pageName = ShowsPagesAsFilenames() ? properties->GetOutputPath() : properties->GetPageName();
            if (place.pageName.IsEmpty())
                place.pageName = DornelDoc::GetDefaultPageName(where.firstPage);
        }
        // The kept home page is already set here, since ListedPageSpread ran earlier in this call
        // with the same document and spread.
        place.image = where.spread == (m_bKeepPlaces ? m_nKeptHomePage : document->GetHomePageIndex())
                          ? ImageHomePage
                          : ImagePage;
        place.key = masters + where.spread;
    }
    return place;
}

WebSiteManagerListCtrl::ListedSpread* WebSiteManagerListCtrl::ListedPageSpread(const Spread* spread) const
{
    DornelDoc* document = m_pDocument;
    if (!document || !spread)
        return nullptr;
    // Spreads of 1, 2 and 2 pages are listed with first pages 0, 1 and 3. A null spread still
    // takes an entry, so that position and spread index agree, but adds no pages.
    if (m_PageSpreads.empty()) {
        // Each page spread with its first page, listed once for the whole fill.
        int first = 0;
        for (int i = 0; i < document->GetSpreadCount(); ++i) {
            const Spread* each = document->GetSpread(i);
            m_PageSpreads.push_back({each, first});
            if (each)
                first += each->GetPageCount();
        }
        m_nKeptHomePage = document->GetHomePageIndex();
    }
    // A page spread's number is its place in the list.
    const int number = spread->GetSpreadNumber();
    if (number < 0 || number >= static_cast<int>(m_PageSpreads.size()))
        return nullptr;
    ListedSpread& listed = m_PageSpreads[static_cast<size_t>(number)];
    // The number only suggests an entry; comparing the pointer rejects a spread that is not in the
    // list but has a number within range.
    return listed.spread == spread ? &listed : nullptr;
}

WebSiteManagerListCtrl::SpreadIndex WebSiteManagerListCtrl::FindPageSpread(const Spread* spread) const
{
    DornelDoc* document = m_pDocument;
    if (!document)
        return {};
    if (m_bKeepPlaces) {
        // The entry's distance from the start of the vector is its spread index.
        if (const ListedSpread* listed = ListedPageSpread(spread))
            return {static_cast<int>(listed - m_PageSpreads.data()), listed->firstPage};
        // A spread whose number is not its place is looked for.
        for (size_t i = 0; spread && i < m_PageSpreads.size(); ++i)
            if (m_PageSpreads[i].spread == spread)
                return {static_cast<int>(i), m_PageSpreads[i].firstPage};
        return {};
    }
    const int index = document->GetSpreadIndex(spread, false);
    const DocModel* model = document->GetDocModel();
    // Without a model the spread index stands in for the first page, which agrees as long as each
    // earlier spread has one page.
    return {index, index < 0 ? -1 : model ? model->GetFirstPageIndex(spread) : index};
}

// Row data still points at freed records after FreeRowData; FreeBlankRows only compares those
// pointers, and the loop then clears them all.
void WebSiteManagerListCtrl::ReleaseRows()
{
    FreeRowData();
    FreeBlankRows();
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
    SetListsBeingDestroyed(true);
}

int WebSiteManagerListCtrl::TrackRowMenu(QContextMenuEvent* event,
                                         const std::function<std::vector<RowMenuItem>(int row)>& items, int& row)
{
    int column = 0;
    row = -1;
    // The event's position is relative to the list widget and is mapped to the viewport for the
    // hit test.
    if (!HitTestCell(viewport()->mapFrom(this, event->pos()), row, column) || row < 0 ||
        row >= GetRowCount(false) || !GetRowData(row) || GetRowData(row)->IsBlank()) {
        // The hit test may have written a row that was then turned down, so it is reset for the
        // caller.
        row = -1;
        return 0;
    }
    // Set before the items are asked for and the menu opens, so that the tick commands act on this
    // row.
    SetContextRow(row);
    QMenu menu(this);
    for (const RowMenuItem& item : items(row)) {
        if (!item.command) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromLatin1(item.text));
        action->setData(item.command);
        action->setEnabled(item.enabled);
    }
    // Blocks until the menu closes; dismissing it gives null and so 0, which is why no real
    // command may be 0.
    QAction* chosen = menu.exec(event->globalPos());
    return chosen ? chosen->data().toInt() : 0;
}

// Returns 0 for a dismissed menu and also after a tick or untick done here. The list's own
// commands must differ from the two passed in, or they would be taken for them and not returned.
int WebSiteManagerListCtrl::RunRowMenu(QContextMenuEvent* event, int selectCommand, int deselectCommand,
                                       std::initializer_list<RowMenuItem> items, int& row)
{
    const int command = TrackRowMenu(
        event,
        [&](int at) {
            const bool ticked = IsRowTicked(at);
            std::vector<RowMenuItem> entries = {{selectCommand, "&Select Row", !ticked},
                                                {deselectCommand, "D&eselect Row", ticked},
                                                {0, "", true}};
            entries.insert(entries.end(), items.begin(), items.end());
            return entries;
        },
        row);
    if (command == selectCommand)
        TickContextRow();
    else if (command == deselectCommand)
        UntickContextRow();
    else
        return command;
    return 0;
}

void WebSiteManagerListCtrl::ClearShownRows()
{
    // Open editors are committed first, while the rows and their records can still be reached.
    CommitEditors();
    FreeBlankRows();
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
    DeleteAllItems();
}

void WebSiteManagerListCtrl::FinishRefill(int sortColumn)
{
    // Added before the sort, which must keep them last; SortRecords does so in both directions.
    AddBlankRows(GetItemCount());
    SortByColumn(sortColumn, GetHeader()->GetSortAscending());
    UpdateTickCount(true);
}

void WebSiteManagerListCtrl::FinishRefill()
{
    // Keeps the column the header is sorted by now.
    FinishRefill(GetHeader()->GetSortColumn());
}

std::unique_ptr<StoryNavigator> WebSiteManagerListCtrl::MakeNavigator() const
{
    // Host and document are looked up at each call, so a change in either is picked up by the next
    // one.
    IWebEditHost* host = IWebEditHost::Get();
    return host && GetDocument() ? host->MakeNavigator(GetDocument()) : nullptr;
}
