/*
 * Shows the resources a document's web site uses and lets the user display, edit, link, embed,
 * update, resample or save them. m_AllRows owns a record for each item; ShowRows picks those that
 * pass the type and page filters and gives the base list plain pointers to them, so a record must
 * outlive its visible row. To change a row's resource, the code calls Replace on the item within a
 * transaction, collects fresh items in a visitor, merges them into m_AllRows and rebuilds the
 * visible rows. m_UseCounts must follow each such step, because the names show it.
 */
#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <optional>

#include "commands/CmdTransaction.h"
#include "dialogs/ImageResampleProgressDlg.h"
#include "dialogs/WebImageResampleDlg.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/BackgroundWorkHold.h"
#include "model/IDornelView.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePlacementChange.h"
#include "platform/gdi/bitmaps/ResizedClone.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommand.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/StringFormat.h"
#include "platform/raster/CResampler.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/WebResourceListItem.h"
#include "web/sitemanager/WebResourceListItemPicObject.h"
#include "web/sitemanager/WebResourceUpdateVisitor.h"
#include "web/sitemanager/ui/ResTypeComboEx.h"
#include "web/sitemanager/ui/WebResourceVisitorManager.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace CP = WebToolsCellPainter;

namespace {

using Widths = std::array<int, WebSiteManagerResourceListCtrl::ColumnCount>;
// Entries go by column index: the first six belong to columns that each type has, the last five to
// columns built for images alone. The trailing 10s in kOtherWidths only fill slots that have no
// column there.
constexpr Widths kImageWidths = {165, 100, 80, 80, 80, 100, 100, 90, 90, 90, 90};
constexpr Widths kOtherWidths = {165, 100, 80, 80, 80, 100, 10, 10, 10, 10, 10};
constexpr int kTypeCount = 7;
constexpr int kBaseColumns = 6;
// Page units of one pixel.
constexpr double kUnitsPerPixel = 750.0;

// Gives each type its own set of widths, so that a column the user widens under one type can be
// remembered apart from the others.
std::array<Widths, kTypeCount> InitialWidths()
{
    std::array<Widths, kTypeCount> widths{};
    for (int type = 0; type < kTypeCount; ++type)
        widths[size_t(type)] = type == ResTypeComboEx::Images ? kImageWidths : kOtherWidths;
    return widths;
}

// Static, so the widths and the sort column outlive a list and are shared by all instances.
// RememberWidths and SortByColumn write them; ResetRemembered puts the starting values back.
std::array<Widths, kTypeCount> s_Widths = InitialWidths();
int s_nLastSorted = 0;

// The row kinds each type shows, by class name.
bool TypeShows(int type, const char* name)
{
    // The position in this table is the type's number, so its order must match ResTypeComboEx. The
    // first slot can stay empty because All is answered below before the table is read. A class
    // named in no slot shows up under All alone, so a new row kind has to be entered here too.
    static const std::vector<const char*> kinds[kTypeCount] = {
        {},
        {"WebResourceListItemAnimatedGIF", "WebResourceListItemBitmapObject",
         "WebResourceListItemMetaFileObject", "WebResourceListItemSMetaFileObject",
         "WebResourceListItemEPSObject", "WebResourceListItemGlyphObject",
         "WebResourceListItemPopupRolloverResource", "WebResourceListItemBkImage",
         "WebResourceListItemSchemeBkImage"},
        {"WebResourceListItemSound", "WebResourceListItemVideo", "WebResourceListItemVideoResource",
         "WebResourceListItemBkSound"},
        {"WebResourceListItemObjectHyperlink", "WebResourceListItemAnimMarqueeHyperlinkedFile",
         "WebResourceListItemTextHyperlink", "WebResourceListCustomNavBarHyperlinkedFile",
         "WebResourceListNavTreeHyperlinkedFile", "WebResourceListItemOffsitePage",
         "WebResourceListItemRedirect"},
        {"WebResourceListItemAnnoResource"},
        {"WebResourceListItemJavaAppletClass", "WebResourceListItemJavaAppletResource",
         "WebResourceListItemPVRolloverResource", "WebResourceListItemFormScript"},
        {"WebResourceListItemSiteResource", "WebResourceListItemFavIcon"},
    };
    if (type == ResTypeComboEx::All)
        return true;
    if (type < 0 || type >= kTypeCount)
        return false;
    const auto& list = kinds[type];
    // The text is compared, not the pointers, since equal names need not share one address.
    return std::any_of(list.begin(), list.end(),
                       [name](const char* kind) { return qstrcmp(kind, name) == 0; });
}

// Kilobytes rounded up.
CString Kilobytes(qint64 bytes)
{
    // Adding 1023 before the division makes a started kilobyte count as a whole one: 1 byte gives
    // 1K, 1024 bytes give 1K, 1025 give 2K, and 0 stays 0K.
    CString text;
    text.Format(u"%dK", int((bytes + 1023) / 1024));
    return text;
}

CString Pixels(int value)
{
    CString text;
    text.Format(u"%dpx", value);
    return text;
}

// Page units to whole pixels, halves going up.
int UnitsToPixels(int units)
{
    // nearbyint sends halves to the even neighbour by default, so one call would round 2.5 down.
    // Averaging the roundings of v and v + 1 corrects this: 1875 units are 2.5 pixels, giving (2 +
    // 4) / 2 = 3. Away from a half the extra 0.5 is cut off by the int cast: 900 units are 1.2
    // pixels, giving (1 + 2) / 2 = 1.5, hence 1.
    const double v = units / kUnitsPerPixel;
    return int((std::nearbyint(v) + std::nearbyint(v + 1)) / 2);
}

int Compare(qint64 a, qint64 b)
{
    // Compares instead of subtracting, since the difference of two 64-bit sizes could lose its
    // sign when cut down to int.
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// Takes ownership of the item, which is deleted with this record unless SwapItem hands it out
// first.
WebSiteManagerResourceListCtrl::ResourceItemData::ResourceItemData(WebResourceListItem* item)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), m_pItem(item)
{
}

WebSiteManagerResourceListCtrl::ResourceItemData::~ResourceItemData() = default;

bool WebSiteManagerResourceListCtrl::ResourceItemData::RefersToSame(
    const WebSiteManagerListCtrlData& other) const
{
    // The cast gives null for a record of another kind, which then counts as different. So does
    // any comparison made from a record that holds no item.
    const auto* data = dynamic_cast<const ResourceItemData*>(&other);
    return data && m_pItem && m_pItem->IsSameAs(data->m_pItem.get());
}

// Takes ownership of the new item and gives the old one back instead of deleting it, so that
// ReplaceRowItem can still read the old resource when it lowers the use count.
std::unique_ptr<WebResourceListItem>
WebSiteManagerResourceListCtrl::ResourceItemData::SwapItem(WebResourceListItem* item)
{
    std::unique_ptr<WebResourceListItem> old = std::move(m_pItem);
    m_pItem.reset(item);
    return old;
}

WebSiteManagerResourceListCtrl::WebSiteManagerResourceListCtrl(QWidget* parent)
    : WebSiteManagerListCtrl(parent)
{
    setObjectName(QStringLiteral("26401"));
}

WebSiteManagerResourceListCtrl::~WebSiteManagerResourceListCtrl()
{
    // The visible rows go first: they point at records owned by m_AllRows, which is destroyed only
    // after this body has run.
    ClearRows();
    FreeBlankRows();
}

std::array<int, WebSiteManagerResourceListCtrl::ColumnCount>
WebSiteManagerResourceListCtrl::GetRememberedWidths(int type)
{
    return s_Widths[size_t(std::clamp(type, 0, kTypeCount - 1))];
}

void WebSiteManagerResourceListCtrl::ResetRemembered()
{
    s_Widths = InitialWidths();
    s_nLastSorted = 0;
}

// Files the current widths under m_nType, so it has to run before the type changes. Only columns
// that exist are copied; entries for absent columns keep what they held.
void WebSiteManagerResourceListCtrl::RememberWidths()
{
    Widths& widths = s_Widths[size_t(std::clamp(m_nType, 0, kTypeCount - 1))];
    for (int column = 0; column < GetColumnCount() && column < ColumnCount; ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerResourceListCtrl::CreateRowImages()
{
    GetRowImages().Create(RowImageSize, RowImageSize, Qt::white);
}

void WebSiteManagerResourceListCtrl::CreateColumns()
{
    const Widths widths = GetRememberedWidths(m_nType);
    const auto column = [&](int index, ColumnKind kind, int slot, const char16_t* heading,
                            const char16_t* tooltip, bool right, bool editable) {
        InsertColumn(index, kind, slot, CString(heading), right ? int(Qt::AlignRight | Qt::AlignVCenter) : 0,
                     widths[size_t(index)], CString(tooltip), editable, editable, false);
    };
    column(NameColumn, ColumnKind::CheckBox, 0, u"Name", u"Resource", false, false);
    column(TypeColumn, ColumnKind::Edit, 0, u"Type", u"Description of resource usage", false, false);
    column(StatusColumn, ColumnKind::Edit, 1, u"Status", u"Status of the resource data", false, false);
    column(PlacementColumn, ColumnKind::ComboBox, 0, u"Placement", u"Resource storage option", false, true);
    column(SizeColumn, ColumnKind::Edit, 2, u"Size", u"File size of resource", true, false);
    column(FileNameColumn, ColumnKind::Edit, 3, u"File Name", u"File name of resource", true, false);
    WTLCCombo* combo = CreateCombo(0, false);
    // The order of the two entries is a rule for the whole class: wherever comboSelection is read
    // or written, 0 means embedded and 1 means linked.
    combo->clear();
    combo->addItem(QStringLiteral("Embedded"));
    combo->addItem(QStringLiteral("Linked"));
    m_nColumnsType = ResTypeComboEx::All;
    BuildColumnsForType();
}

// Brings the five image columns in line with m_nType. Whether they are there now is read from the
// column count, 11 against 6, and not from m_nColumnsType. A change between two types that both
// lack them, such as All to Site, leaves the columns alone.
void WebSiteManagerResourceListCtrl::BuildColumnsForType()
{
    const bool images = m_nType == ResTypeComboEx::Images;
    const bool hadImages = GetColumnCount() > kBaseColumns;
    if (images == hadImages) {
        m_nColumnsType = m_nType;
        return;
    }
    // Deleting from the end keeps the indexes of the remaining columns unchanged.
    while (GetColumnCount() > kBaseColumns)
        DeleteColumn(GetColumnCount() - 1);
    if (images) {
        const Widths widths = GetRememberedWidths(m_nType);
        const struct
        {
            int slot;
            const char16_t* heading;
            const char16_t* tooltip;
        } extra[] = {{4, u"Size in memory", u"Memory used by resource"},
                     {5, u"Native Width", u"X dimension of the image"},
                     {6, u"Native Height", u"Y dimension of the image"},
                     {7, u"Placed Width", u"Width of the image on the page"},
                     {8, u"Placed Height", u"Height of the image on the page"}};
        // The columns are inserted one after another from MemoryColumn on, so the order of the
        // table above must match the order of the column constants.
        int index = MemoryColumn;
        for (const auto& e : extra) {
            InsertColumn(index, ColumnKind::Edit, e.slot, CString(e.heading),
                         int(Qt::AlignRight | Qt::AlignVCenter), widths[size_t(index)], CString(e.tooltip),
                         false, false, false);
            ++index;
        }
        // A footer that already exists has no controls for the columns just added, so they are
        // made here. Where there is no footer yet, this is left to BuildFooter.
        if (GetFooter() && GetItemCount() >= 0)
            for (int c = MemoryColumn; c < ColumnCount; ++c)
                GetFooter()->CreateFooterControl(c, ColumnKind::Edit, GetHeader()->GetColumnSlot(c));
    }
    for (int c = 0; c < GetColumnCount() && c < ColumnCount; ++c)
        setColumnWidth(c, GetRememberedWidths(m_nType)[size_t(c)]);
    m_nColumnsType = m_nType;
    LayoutFooter();
}

void WebSiteManagerResourceListCtrl::SetType(int type)
{
    // The widths are saved while m_nType and the columns still belong to the old type. The columns
    // are then built before the rows, because InsertShownRow writes into the image columns
    // whenever the type is Images.
    RememberWidths();
    m_nType = std::clamp(type, 0, kTypeCount - 1);
    BuildColumnsForType();
    ShowRows();
}

void WebSiteManagerResourceListCtrl::PresetFilters(int type, Spread* spread)
{
    // Only stores the two filters, with no columns built and no rows shown. They take effect at
    // the next rebuild, such as the one in InitForDocument, so this suits a call made before it.
    m_nType = std::clamp(type, 0, kTypeCount - 1);
    m_pPageFilter = spread;
}

void WebSiteManagerResourceListCtrl::SetPageFilter(Spread* spread)
{
    m_pPageFilter = spread;
    ShowRows();
}

// Moves a resource's use count up or down. A null resource is ignored, which lets callers pass the
// resource of a missing item, and the count stops at 0. The map is keyed by address and the
// pointer is never followed here.
void WebSiteManagerResourceListCtrl::Count(const VorelGDI::DocResource* resource, int change)
{
    if (!resource)
        return;
    int& count = m_UseCounts[resource];
    count = std::max(0, count + change);
}

int WebSiteManagerResourceListCtrl::GetUseCount(const VorelGDI::DocResource* resource) const
{
    const auto found = m_UseCounts.find(resource);
    return found == m_UseCounts.end() ? 0 : found->second;
}

// Takes ownership of the item and counts its resource as used once more. The new record is not
// visible until the next ShowRows.
void WebSiteManagerResourceListCtrl::AddItem(WebResourceListItem* item)
{
    if (!item)
        return;
    m_AllRows.push_back(std::make_unique<ResourceItemData>(item));
    Count(item->GetResource(), 1);
}

// The first activation lets the base class set up the list and adds the footer once the rows
// exist. A later one keeps the list but collects the items anew, so the ticks are put aside before
// the collection and given back after the new rows are shown.
void WebSiteManagerResourceListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    if (GetDocument()) {
        WebResourceVisitorManager visitor(*this, GetDocument());
        visitor.CollectAll();
    }
    BuildColumnsForType();
    ShowRows();
    if (firstActivation) {
        BuildFooter();
        LayoutFooter();
    } else {
        RestoreTicks();
    }
    UpdateHeaderCheck(NameColumn);
    // Sorting comes last and uses the header's own column and direction, whereas ShowRows hands
    // only the remembered column to FinishRefill.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerResourceListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
    // AddItem counts each item anew during the next collection. A count left over from before
    // would make a resource used once read as used twice.
    m_UseCounts.clear();
}

void WebSiteManagerResourceListCtrl::RestoreTicks()
{
    SiteListRecords::RestoreTicks(*this, m_KeptRows, SiteListRecords::AllOf(m_AllRows));
}

void WebSiteManagerResourceListCtrl::FreeRowData()
{
    ClearAll();
}

void WebSiteManagerResourceListCtrl::ClearAll()
{
    // The visible rows are cleared before the records they point at are freed.
    ClearRows();
    m_AllRows.clear();
    m_KeptRows.clear();
    m_UseCounts.clear();
}

// An item must be of a kind that the type shows and, if a page is chosen, be on that page. The
// Site type ignores the page filter. A null page filter lets all pages through.
bool WebSiteManagerResourceListCtrl::PassesFilters(const WebResourceListItem& item) const
{
    if (!TypeShows(m_nType, item.GetRuntimeClass()->m_lpszClassName))
        return false;
    if (m_pPageFilter && m_nType != ResTypeComboEx::Site)
        return item.IsOnSpread(m_pPageFilter);
    return true;
}

void WebSiteManagerResourceListCtrl::InsertShownRow(ResourceItemData& data)
{
    WebResourceListItem* item = data.GetItem();
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    // An item without a resource gets no row, although its record stays in m_AllRows.
    if (!resource)
        return;
    CString name;
    item->GetName(name);
    // The count covers all records, not just the visible ones: a logo.png used three times reads
    // "logo.png (3)" even when the page filter leaves one of its rows. A single use gets no
    // number.
    if (const int uses = GetUseCount(resource); uses >= 2) {
        CString counted;
        counted.Format(u"%s (%d)", name, uses);
        name = counted;
    }
    const int row = InsertRow(GetItemCount(), &data, name, kNoImage);
    CString text;
    item->GetUsage(text);
    SetItemText(row, TypeColumn, text);
    item->GetStatus(text);
    SetItemText(row, StatusColumn, text);
    CellState* cells = data.GetCells();
    const bool embedded = resource->IsEmbedded();
    // The row's cell state and its text are set separately, so both must be kept in step with the
    // resource. Clearing enabled also makes the footer's change of all ticked rows pass this row
    // by.
    cells[PlacementColumn].comboSelection = embedded ? 0 : 1;
    // A missing file cannot be embedded.
    cells[PlacementColumn].enabled = embedded || VCFileName::Exists(resource->GetFileName()) ? 1 : 0;
    SetItemText(row, PlacementColumn, CString(embedded ? u"Embedded" : u"Linked"));
    qint64 size = 0;
    SetItemText(row, SizeColumn, item->GetFileSize(size) ? Kilobytes(size) : CString());
    SetItemText(row, FileNameColumn, resource->GetFileName());
    if (m_nType != ResTypeComboEx::Images)
        return;
    // A bitmap that is not loaded leaves here with its five image cells blank. For a resource that
    // is no bitmap the cast gives null and the row carries on to the size calls.
    auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource);
    if (bitmap && !bitmap->IsLoaded())
        return;
    qint64 memory = 0;
    if (item->GetMemorySize(memory))
        SetItemText(row, MemoryColumn, Kilobytes(memory));
    int width = 0;
    int height = 0;
    if (item->GetNativeSize(width, height)) {
        SetItemText(row, NativeWidthColumn, Pixels(width));
        SetItemText(row, NativeHeightColumn, Pixels(height));
    }
    // The native size is already in pixels, but the placed size comes in page units and is
    // converted first: a width of 7500 units shows as 10px.
    if (item->GetPlacedSize(width, height)) {
        SetItemText(row, PlacedWidthColumn, Pixels(UnitsToPixels(width)));
        SetItemText(row, PlacedHeightColumn, Pixels(UnitsToPixels(height)));
    }
}

// Rebuilds the visible rows from m_AllRows. Open editors are committed first, while the row they
// belong to still exists. Row numbers taken before this call may mean other rows afterwards, so
// callers must not go on using them.
void WebSiteManagerResourceListCtrl::ShowRows()
{
    CommitEditors();
    ClearRows();
    FreeBlankRows();
    for (const auto& data : m_AllRows)
        if (data->GetItem() && PassesFilters(*data->GetItem()))
            InsertShownRow(*data);
    FinishRefill(s_nLastSorted);
    // Rows may have come or gone: the heading's tick follows those shown.
    UpdateCheckHeaders();
}

// Gives null when the row's data is not a resource record, so callers can test the item alone.
WebResourceListItem* WebSiteManagerResourceListCtrl::GetRowItem(int row) const
{
    auto* data = dynamic_cast<ResourceItemData*>(GetRowData(row));
    return data ? data->GetItem() : nullptr;
}

// Looks a record up among the visible rows by its address. A record that the filters hide gives
// -1.
int WebSiteManagerResourceListCtrl::FindShownRow(const ResourceItemData* data) const
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetRowData(row) == data)
            return row;
    return -1;
}

void WebSiteManagerResourceListCtrl::SortByColumn(int column, bool ascending)
{
    // Kept for the next refill, and for other lists too since it is static. The direction is not
    // kept with it.
    s_nLastSorted = column;
    SortItems([column, ascending](void* pa, void* pb) {
        const auto* da = static_cast<WebSiteManagerListCtrlData*>(pa);
        const auto* db = static_cast<WebSiteManagerListCtrlData*>(pb);
        int blank = 0;
        // Blank rows are settled before the operands are swapped for direction. This also makes
        // the casts below valid, since a blank row's data need not be a ResourceItemData.
        if (CompareBlankRows(da, db, blank))
            return blank;
        // Descending order comes from swapping the two rows, not from negating the result, so each
        // case below has to deal with ascending order only.
        const auto* a = static_cast<const ResourceItemData*>(ascending ? da : db)->GetItem();
        const auto* b = static_cast<const ResourceItemData*>(ascending ? db : da)->GetItem();
        if (!a || !b)
            return 0;
        const VorelGDI::DocResource* ra = a->GetResource();
        const VorelGDI::DocResource* rb = b->GetResource();
        CString ta;
        CString tb;
        qint64 na = 0;
        qint64 nb = 0;
        bool ka = false;
        bool kb = false;
        int wa = 0, ha = 0, wb = 0, hb = 0;
        switch (column) {
        case NameColumn:
            a->GetName(ta);
            b->GetName(tb);
            return ta.CompareNoCase(tb);
        case TypeColumn:
            a->GetUsage(ta);
            b->GetUsage(tb);
            return ta.CompareNoCase(tb);
        case StatusColumn:
            a->GetStatus(ta);
            b->GetStatus(tb);
            return ta.CompareNoCase(tb);
        case FileNameColumn:
            return (ra ? ra->GetFileName() : CString()).CompareNoCase(rb ? rb->GetFileName() : CString());
        case PlacementColumn:
            // The comparison is between false and true, so in ascending order embedded resources
            // come before linked ones. A row without a resource sorts with the embedded ones.
            return Compare(ra && !ra->IsEmbedded(), rb && !rb->IsEmbedded());
        case SizeColumn:
            ka = a->GetFileSize(na);
            kb = b->GetFileSize(nb);
            break;
        case MemoryColumn:
            ka = a->GetMemorySize(na);
            kb = b->GetMemorySize(nb);
            break;
        case NativeWidthColumn:
        case NativeHeightColumn:
            ka = a->GetNativeSize(wa, ha);
            kb = b->GetNativeSize(wb, hb);
            na = column == NativeWidthColumn ? wa : ha;
            nb = column == NativeWidthColumn ? wb : hb;
            break;
        case PlacedWidthColumn:
        case PlacedHeightColumn:
            ka = a->GetPlacedSize(wa, ha);
            kb = b->GetPlacedSize(wb, hb);
            na = column == PlacedWidthColumn ? wa : ha;
            nb = column == PlacedWidthColumn ? wb : hb;
            break;
        default:
            return 0;
        }
        // Two rows that both lack the value are equal. If only one lacks it, its variable still
        // holds the 0 it began with unless the call wrote to it, so such a row goes before one
        // with a positive size.
        return ka || kb ? Compare(na, nb) : 0;
    });
}

void WebSiteManagerResourceListCtrl::DrawFirstColumnCell(int row, int, QPainter& dc, const QColor& textColour,
                                                         const QColor&, const QRect& rect, int value)
{
    const CString text = GetItemText(row, 0);
    int textLeft = rect.left() + 5;
    if (GetHeader()->GetShowCheckBoxes()) {
        QRect box = GetCheckRect(rect.topLeft());
        // With no name beside it, the box is centred in the cell instead of standing at the left.
        if (text.IsEmpty())
            box.moveLeft(rect.left() + (rect.width() - box.width()) / 2);
        CP::DrawCheckBox(dc, box, IsListEnabled(), value != 0);
        // QRect::right() is the last column inside the box, so 1 steps past it and 4 is the gap. A
        // box 13 wide starting at 10 has right() 22, and the text starts at 27.
        textLeft = box.right() + 1 + 4;
    }
    CP::DrawCellText(dc, QRect(textLeft, rect.top(), std::max(0, rect.right() - textLeft + 1), rect.height()),
                     text, textColour, 0);
}

void WebSiteManagerResourceListCtrl::OnRowActivated(int row)
{
    WebResourceListItem* item = GetRowItem(row);
    if (item && item->CanDisplay())
        item->Display(dynamic_cast<IDornelView*>(GetView()));
}

void WebSiteManagerResourceListCtrl::OnManagerButton1()
{
    if (GetCurrentRow() >= 0)
        OnRowActivated(GetCurrentRow());
}

void WebSiteManagerResourceListCtrl::OnManagerButton2()
{
    Edit(GetCurrentRow());
}

// Runs the item's edit action and carries the outcome into the rows. The rows that come from the
// action's source are noted before the edit, and the rows found after it are matched against those
// notes, so that a surviving record keeps its place and its tick.
void WebSiteManagerResourceListCtrl::Edit(int row)
{
    WebResourceListItem* item = GetRowItem(row);
    IWebEditHost* host = IWebEditHost::Get();
    if (!item || !item->CanEdit() || !host || !GetDocument())
        return;
    CommitEditors();
    // The row's item may be replaced by the refresh: the action runs from a
    // copy.
    std::unique_ptr<WebEditCommand> action(item->GetEditAction()->Clone());
    std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(GetDocument());
    if (action->CanDisplay())
        action->Display(navigator.get());
    // The rows of the action's source before the edit, each noted once.
    std::vector<UpdateItem> records;
    {
        WebResourceUpdateVisitor before(GetDocument());
        action->AddResources(before);
        for (const auto& fresh : before.TakeRows())
            for (const auto& data : m_AllRows) {
                // Each record may be noted once only. When the source yields two equal items, the
                // first takes one matching row and the second moves on to the next, instead of
                // both claiming the same row. The break ends the search for this item alone.
                const bool noted = std::any_of(records.begin(), records.end(),
                                               [&](const UpdateItem& r) { return r.row == data.get(); });
                if (!noted && data->GetItem() && data->GetItem()->IsSameAs(fresh.get())) {
                    records.push_back(MakeRecord(*data));
                    break;
                }
            }
    }
    WebResourceUpdateVisitor after(GetDocument());
    action->EditResource(navigator.get(), after);
    // The notes hold the resources from before the edit. A row whose resource the edit changed
    // therefore finds no match: its old record is removed and the new item is added as a new row.
    RefreshByRecord(after, records);
    ShowRows();
    // The refill may have moved or removed rows, so the old context row number could now point at
    // a different one.
    SetContextRow(-1);
    EnableOwnerButtons();
}

void WebSiteManagerResourceListCtrl::OnManagerButton3()
{
    // A row of -1 stands for all ticked rows, here and in Resample; a number from 0 up means that
    // row alone, whether ticked or not.
    Update(-1);
}

void WebSiteManagerResourceListCtrl::OnManagerButton4()
{
    Resample(-1);
}

bool WebSiteManagerResourceListCtrl::CanResampleRow(const ResourceItemData& data)
{
    // Both tests matter: the item has to allow resampling, and its resource has to be a bitmap.
    // The cast of a null resource fails too, so a row that passes is known to have a resource.
    const WebResourceListItem* item = data.GetItem();
    return item && item->CanResample() && dynamic_cast<VorelGDI::BitmapResource*>(item->GetResource());
}

// Resamples one row or all ticked ones with a single set of scales and a single method. The steps
// are: collect the rows that qualify, warn about linked files, ask for the settings, replace each
// picture within one transaction, then refresh the list. Returning before the loop leaves the
// document as it was.
void WebSiteManagerResourceListCtrl::Resample(int row)
{
    DornelDoc* document = GetDocument();
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    if (!resources)
        return;
    CommitEditors();
    std::vector<ResourceItemData*> rows;
    if (row < 0) {
        for (int r = 0; r < GetRowCount(false); ++r)
            if (auto* data = dynamic_cast<ResourceItemData*>(GetRowData(r));
                data && data->GetCells()[TickColumn].value && CanResampleRow(*data))
                rows.push_back(data);
    } else if (auto* data = dynamic_cast<ResourceItemData*>(GetRowData(row)); data && CanResampleRow(*data)) {
        rows.push_back(data);
    }
    if (rows.empty())
        return;
    // One warning serves all chosen rows. The resource can be used without a null test because
    // CanResampleRow has let only bitmaps through.
    const bool anyLinked = std::any_of(rows.begin(), rows.end(), [](const ResourceItemData* data) {
        return !data->GetItem()->GetResource()->IsEmbedded();
    });
    if (anyLinked && MessageBoxService::ShowText(IdsResampleLinked, LoadResString(IdsResampleLinked),
                                                 MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
        return;
    // One picture: the dialog shows its sizes, and a placed picture's size
    // on the page.
    VorelGDI::BitmapResource* single = nullptr;
    DrawObject* placed = nullptr;
    if (rows.size() == 1) {
        // With several rows both pointers stay null, so the dialog has no single picture to
        // describe. The placed object is looked up only for picture object items.
        single = dynamic_cast<VorelGDI::BitmapResource*>(rows[0]->GetItem()->GetResource());
        if (dynamic_cast<const WebResourceListItemPicObject*>(rows[0]->GetItem()))
            placed = rows[0]->GetItem()->GetDisplayObject();
    }
    WebImageResampleDlg dialog(single, placed, this);
    if (dialog.DoModal() != IDOK)
        return;

    ImageResampleProgressDlg progress(int(rows.size()), this);
    std::vector<UpdateItem> records;
    WebResourceUpdateVisitor visitor(document);
    std::vector<CString> reported;
    {
        // All the pictures share this one transaction. It closes with the block, before the list
        // is refreshed.
        CmdTransaction transaction(document, LoadResString(IdsPictureSizeAndResolution));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (ResourceItemData* data : rows) {
            // A cancel ends the loop but takes nothing back: pictures already replaced have their
            // records and are refreshed below.
            if (progress.IsCancelled())
                break;
            WebResourceListItem* item = data->GetItem();
            auto* bitmap = item ? dynamic_cast<VorelGDI::BitmapResource*>(item->GetResource()) : nullptr;
            if (!bitmap)
                continue;
            const CString fileName = bitmap->GetFileName();
            if (!bitmap->IsEmbedded() && !VCFileName::Exists(fileName)) {
                // A missing file is reported once, however many of the chosen rows link to it. The
                // wait cursor is lifted around the message and set again, so each override keeps
                // its matching restore.
                if (std::find(reported.begin(), reported.end(), fileName) == reported.end()) {
                    reported.push_back(fileName);
                    CString text;
                    text.Format(LoadResString(IdsResampleMissing), fileName);
                    QApplication::restoreOverrideCursor();
                    MessageBoxService::ShowText(IdsResampleMissing, text, MB_ICONWARNING | MB_OK, this);
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                }
                continue;
            }
            Kernel::CPtr<VorelGDI::CBitmap> result =
                progress.ResampleBitmap(*bitmap, dialog.GetScaleX(), dialog.GetScaleY(), dialog.GetMethod());
            // Without a result nothing has been changed yet, so the row keeps its picture and its
            // use count.
            if (!result)
                continue;
            Kernel::CPtr<VorelGDI::BitmapResource> fresh =
                ResourcePlacementChange::MakeResampled(*resources, *bitmap, result);
            // The use moves from the old picture to the new one at this point. RefreshByRecord
            // later takes one use off for the item it swaps out and adds one for the fresh item.
            // Both carry the new picture, so its count goes from 1 to 0 and back to 1.
            Count(bitmap, -1);
            item->Replace(transaction, fresh.get(), visitor);
            Count(fresh.get(), 1);
            // Noted once its object holds the new picture, so that the fresh
            // row takes this row's place (and its tick); a row passed over
            // keeps its use.
            records.push_back(MakeRecord(*data));
        }
        QApplication::restoreOverrideCursor();
    }
    progress.close();
    if (!records.empty()) {
        RefreshByRecord(visitor, records);
        ShowRows();
    }
    EnableOwnerButtons();
}

void WebSiteManagerResourceListCtrl::ApplyChanges(CmdTransaction&)
{
    // Every change was made as its own step when it was chosen.
}

void WebSiteManagerResourceListCtrl::OnCheckChanged(int, int, CellState*, int, bool, bool)
{
    EnableOwnerButtons();
}

void WebSiteManagerResourceListCtrl::EnableOwnerButtons()
{
    // A list may be without an owner, in which case there are no buttons to enable.
    if (WebToolsListOwner* owner = GetOwner())
        owner->EnableActionButtons(true);
}

// Notes what a fresh item must match: the class and the resource that the row's item has at this
// moment. The time of the call therefore matters. Edit calls it before the change; Resample,
// Update and SaveFileAs call it after Replace, so that the record carries the new resource.
WebSiteManagerResourceListCtrl::UpdateItem
WebSiteManagerResourceListCtrl::MakeRecord(ResourceItemData& data) const
{
    UpdateItem record;
    record.row = &data;
    record.resource =
        Kernel::CPtr<VorelGDI::DocResource>(data.GetItem() ? data.GetItem()->GetResource() : nullptr);
    record.itemClass = data.GetItem() ? data.GetItem()->GetRuntimeClass() : nullptr;
    return record;
}

// Gives a record a new item and moves the use count along with it. The record itself stays, so its
// tick and its place in m_AllRows survive. The old item is deleted on return, so pointers to it
// must not be used after this.
void WebSiteManagerResourceListCtrl::ReplaceRowItem(ResourceItemData& data, WebResourceListItem* item)
{
    std::unique_ptr<WebResourceListItem> old = data.SwapItem(item);
    Count(old ? old->GetResource() : nullptr, -1);
    Count(item ? item->GetResource() : nullptr, 1);
}

// Swaps fresh items into the records whose items they equal. It neither adds nor removes records,
// and a fresh item without a match is dropped. Visible rows thus stay valid, which lets
// SetPlacement be called in a loop over row numbers.
void WebSiteManagerResourceListCtrl::RefreshByEquality(WebResourceUpdateVisitor& visitor)
{
    for (auto& fresh : visitor.TakeRows()) {
        auto found = std::find_if(m_AllRows.begin(), m_AllRows.end(), [&](const auto& data) {
            return data->GetItem() && data->GetItem()->IsSameAs(fresh.get());
        });
        if (found != m_AllRows.end())
            ReplaceRowItem(**found, fresh.release());
    }
}

// Merges the visitor's items into m_AllRows by the noted records: a matching item replaces the one
// in its row, an item without a match becomes a new record, and a note without a match has its row
// removed. Visible rows still point at removed records, so callers have to run ShowRows straight
// afterwards, as each of them does.
void WebSiteManagerResourceListCtrl::RefreshByRecord(WebResourceUpdateVisitor& visitor,
                                                     std::vector<UpdateItem>& records)
{
    for (auto& fresh : visitor.TakeRows()) {
        auto record = std::find_if(records.begin(), records.end(), [&](const UpdateItem& r) {
            return !r.matched && r.itemClass == fresh->GetRuntimeClass() &&
                   r.resource.get() == fresh->GetResource();
        });
        if (record != records.end()) {
            // A note is used up by its first match. When two rows of one class share a resource,
            // two fresh items fill both rows instead of the first row twice.
            record->matched = true;
            ReplaceRowItem(*record->row, fresh.release());
        } else {
            AddItem(fresh.release());
        }
    }
    for (const UpdateItem& record : records) {
        if (record.matched)
            continue;
        // The noted pointer is only compared here, so a record that has already left m_AllRows is
        // simply not found and is passed over.
        auto found = std::find_if(m_AllRows.begin(), m_AllRows.end(),
                                  [&](const auto& data) { return data.get() == record.row; });
        if (found == m_AllRows.end())
            continue;
        Count((*found)->GetItem() ? (*found)->GetItem()->GetResource() : nullptr, -1);
        m_AllRows.erase(found);
    }
}

// Embeds or links the resource of one row inside the caller's transaction. The result is true only
// if the resource was replaced; a row already in the wanted state, a missing file or a cancelled
// question gives false. The caller has to call ShowRows afterwards, since texts and order are not
// brought up to date here.
bool WebSiteManagerResourceListCtrl::SetPlacement(int row, bool embed, CmdTransaction& transaction)
{
    auto* data = dynamic_cast<ResourceItemData*>(GetRowData(row));
    WebResourceListItem* item = data ? data->GetItem() : nullptr;
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    ResourceManager* resources = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    if (!resource || !resources || resource->IsEmbedded() == embed)
        return false;
    Kernel::CPtr<VorelGDI::DocResource> replacement;
    if (embed) {
        if (!resource->ValidateLink(false)) {
            CString text;
            text.Format(u"%s\r\nThis file could not be found and so could not be embedded.",
                        resource->GetFileName());
            MessageBoxService::ShowText(0, text, MB_ICONWARNING | MB_OK, this);
            return false;
        }
        replacement = ResourcePlacementChange::MakeEmbedded(*resources, *resource);
    } else {
        replacement = MakeLinked(*item);
    }
    if (!replacement)
        return false;
    WebResourceUpdateVisitor visitor(GetDocument());
    Count(resource, -1);
    item->Replace(transaction, replacement.get(), visitor);
    Count(replacement.get(), 1);
    // This may delete the item and drop its hold on the old resource, so neither pointer is used
    // from here on.
    RefreshByEquality(visitor);
    return true;
}

// Finds a file for an embedded resource to link to, asking the user when the original is missing
// or has changed. Null means that the user declined or the saving failed, and the resource then
// stays embedded.
Kernel::CPtr<VorelGDI::DocResource> WebSiteManagerResourceListCtrl::MakeLinked(WebResourceListItem& item)
{
    VorelGDI::DocResource* resource = item.GetResource();
    ResourceManager* resources = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    if (!resource || !resources)
        return nullptr;
    // Starts as the original file's name. SaveResourceAs overwrites it with the chosen path, so
    // the link made at the end goes to the saved copy when there is one and to the original
    // otherwise.
    CString fileName = resource->GetFileName();
    const ResourcePlacementChange::Source source = ResourcePlacementChange::GetSource(*resource);
    if (source == ResourcePlacementChange::Source::Missing) {
        CString text;
        text.Format(
            u"%s\r\nThe original file is missing. Would you like to save the embedded file data and link "
            u"to that?",
            fileName);
        if (MessageBoxService::ShowText(0, text, MB_ICONQUESTION | MB_YESNO, this) != IDYES)
            return nullptr;
        if (!SaveResourceAs(item, fileName))
            return nullptr;
    } else if (source == ResourcePlacementChange::Source::Changed) {
        // The two choices borrow the Yes and No button codes, so the answer can be compared with
        // them and with IDCANCEL alike.
        enum
        {
            Link = IDYES,
            SaveAndLink = IDNO,
        };
        const CString text(
            u"The source file for the resource appears to have been changed since the resource "
            u"was embedded.\nWould you like to link to the changed source file, save the currently "
            u"embedded resource and link to it, or cancel?");
        const int answer =
            MessageBoxService::ShowButtons(0, text, MB_ICONQUESTION, {Link, SaveAndLink, IDCANCEL}, QString(), this);
        if (answer == IDCANCEL)
            return nullptr;
        if (answer == SaveAndLink && !SaveResourceAs(item, fileName))
            return nullptr;
    }
    return ResourcePlacementChange::MakeLinked(*resources, *resource, fileName);
}

// Asks for a path and writes the resource there. fileName goes in as the suggestion and comes back
// as the chosen path, but only on success; after a cancel or an error it is unchanged. Bitmaps
// take their own route because they may have to be converted to another format.
bool WebSiteManagerResourceListCtrl::SaveResourceAs(WebResourceListItem& item, CString& fileName)
{
    VorelGDI::DocResource* resource = item.GetResource();
    if (!resource)
        return false;
    if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource))
        return SaveBitmapAs(*bitmap, fileName);
    CString extension = VCFileName::GetExtension(fileName);
    // A name without an extension borrows the one the resource prefers. For a name ending in "MP3"
    // the dialog offers "mp3 files" with the pattern *.mp3, followed by all files.
    if (extension.IsEmpty())
        extension = resource->GetPreferredFileExtension();
    extension.MakeLower();
    VCFileDialog dialog(false, extension, fileName);
    if (!extension.IsEmpty()) {
        CString description;
        description.Format(u"%s files", extension);
        dialog.AddFilter(description, CString(u"*.") + extension);
    }
    dialog.AddFilter(LoadResString(IdsAllFiles), CString(u"*.*"));
    if (dialog.DoModal() != IDOK)
        return false;
    const CString chosen = dialog.GetPathName();
    if (chosen.IsEmpty())
        return false;
    if (!resource->CopyResourceTo(chosen))
        return ReportSaveFailure(chosen);
    fileName = chosen;
    return true;
}

// Lists the picture formats offered for saving, in the fixed order of the dialog. A format that
// has no export filter is left out, so positions can shift. The pointers come from the given
// manager and are good only as long as it is.
std::vector<const VorelGDI::ImportFilter*>
WebSiteManagerResourceListCtrl::SaveAsFormats(const VorelGDI::FilterManager& filters)
{
    std::vector<const VorelGDI::ImportFilter*> formats;
    for (const char16_t* extension : {u"png", u"jpg", u"gif", u"bmp", u"tif"})
        if (const VorelGDI::ImportFilter* filter = filters.ExportFilterFromExtension(CString(extension)))
            formats.push_back(filter);
    return formats;
}

// Returns false each time, so that a save routine can report the error and fail in one statement.
bool WebSiteManagerResourceListCtrl::ReportSaveFailure(const CString& fileName)
{
    CString text;
    text.Format(u"%s\r\nThere was an error saving this resource.", fileName);
    MessageBoxService::ShowText(0, text, MB_ICONWARNING | MB_OK, this);
    return false;
}

bool WebSiteManagerResourceListCtrl::SaveBitmapAs(VorelGDI::BitmapResource& resource, CString& fileName)
{
    std::optional<VorelGDI::FilterManager> own;
    // The shared manager is used if there is one, otherwise a local one is made. The local one is
    // held at function level because the filter pointers taken from it are used down to the final
    // write.
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    if (!filters)
        filters = &own.emplace();
    CString extension = VCFileName::GetExtension(fileName);
    if (extension.IsEmpty())
        extension = resource.GetPreferredFileExtension();
    extension.MakeLower();

    VCFileDialog dialog(false, extension, VCFileName::GetFileTitle(fileName));
    dialog.SetTitle(CString(u"Save Resource"));
    if (!VCFileName::GetFolder(fileName).IsEmpty())
        dialog.SetInitialDir(VCFileName::GetFolder(fileName));
    const std::vector<const VorelGDI::ImportFilter*> offered = SaveAsFormats(*filters);
    // The first format whose usual extension is the name's is chosen.
    int preselected = -1;
    for (size_t i = 0; i < offered.size(); ++i) {
        CString description;
        description.Format(LoadResString(IdsFilesOfType), offered[i]->GetLabel());
        dialog.AddFilter(description, offered[i]->GetPatterns());
        // The comparison is case-sensitive, which is why the extension was put in lower case
        // above. value(0) gives an empty string for a filter that lists no extensions.
        if (preselected < 0 && offered[i]->GetExtensions().value(0) == extension.ToQString())
            preselected = int(i);
    }
    dialog.AddFilter(LoadResString(IdsAllFiles), CString(u"*.*"));
    // The entry for all files was added last, so its index equals the number of formats offered.
    // With all five formats available, an extension that matches none of them selects entry 5.
    dialog.SetSelectedFilter(preselected < 0 ? int(offered.size()) : preselected);
    if (dialog.DoModal() != IDOK)
        return false;
    const CString chosen = dialog.GetPathName();
    if (chosen.IsEmpty())
        return false;

    // The stored file is copied when it already is what the name says;
    // otherwise the picture is written in the named format, so that a
    // ".png" file never holds a JPEG.
    const CString chosenExtension = VCFileName::GetExtension(chosen);
    // Null means that no import filter knows the chosen extension. The stored data is then copied
    // as it is, since there is no format to convert to.
    const VorelGDI::ImportFilter* named = filters->ImportFilterFromExtension(chosenExtension);
    const VorelGDI::ImportFilter* source = nullptr;
    // The present format is read from the data itself, not from the old file name: from the stored
    // bytes if there are any, otherwise from the linked file. If neither applies, source stays
    // null, and a known extension leads to a fresh write.
    if (resource.HasOriginal())
        source = filters->FindReadingFilterFromMemory(resource.GetResourceData()->GetBytes());
    else if (!resource.IsEmbedded())
        source = filters->FindReadingFilter(resource.GetFileName());
    // A JPEG saved as a .jpg is copied byte for byte and so loses nothing to a second compression;
    // the same JPEG saved as a .png goes to the writer below.
    if (!named || (source && source->GetName() == named->GetName())) {
        if (!resource.CopyResourceTo(chosen))
            return ReportSaveFailure(chosen);
    } else {
        // A picture format no writer takes gets no bytes of another format.
        const VorelGDI::ImportFilter* target = filters->ExportFilterFromExtension(chosenExtension);
        // The picture is fetched only when a writer exists. The next line relies on this: a null
        // target leaves the bitmap null, and the test stops before target is used.
        Kernel::CPtr<VorelGDI::CBitmap> bitmap = target ? resource.GetBitmap(true) : nullptr;
        if (!bitmap || !filters->WriteBitmapFile(*bitmap, target->GetExtensions().value(0), chosen))
            return ReportSaveFailure(chosen);
    }
    fileName = chosen;
    return true;
}

// Reads linked files again for one row or for all ticked ones. The user is asked per file and not
// per row, and the two name lists remember the answers. All replacements share one transaction,
// and the list is refreshed once after the loop.
void WebSiteManagerResourceListCtrl::Update(int row)
{
    std::vector<ResourceItemData*> rows;
    if (row < 0) {
        for (int r = 0; r < GetRowCount(false); ++r)
            if (auto* data = dynamic_cast<ResourceItemData*>(GetRowData(r));
                data && data->GetCells()[TickColumn].value && data->GetItem() && data->GetItem()->IsLinked())
                rows.push_back(data);
    } else if (auto* data = dynamic_cast<ResourceItemData*>(GetRowData(row));
               data && data->GetItem() && data->GetItem()->IsLinked()) {
        rows.push_back(data);
    }
    ResourceManager* resources = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    if (rows.empty() || !resources)
        return;
    std::vector<UpdateItem> records;
    WebResourceUpdateVisitor visitor(GetDocument());
    CmdTransaction transaction(GetDocument(), LoadResString(IdsModifyResource));
    std::vector<CString> asked;
    std::vector<CString> skipped;
    // Names are matched without regard to case, so two spellings of one path count as the same
    // file.
    const auto listed = [](const std::vector<CString>& names, const CString& name) {
        return std::any_of(names.begin(), names.end(),
                           [&](const CString& n) { return n.CompareNoCase(name) == 0; });
    };
    bool stopped = false;
    for (ResourceItemData* data : rows) {
        WebResourceListItem* item = data->GetItem();
        VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
        if (!resource)
            continue;
        const CString file = resource->GetFileName();
        // The list holds files that were missing, declined or failed to update. Further rows with
        // the same file are passed over silently.
        if (listed(skipped, file))
            continue;
        const ResourcePlacementChange::Source source = ResourcePlacementChange::GetSource(*resource);
        if (source == ResourcePlacementChange::Source::Missing) {
            skipped.push_back(file);
            CString text;
            text.Format(
                u"%s\r\nThis file could not be found and so the linked resource could not be updated.", file);
            if (MessageBoxService::ShowText(0, text, MB_ICONWARNING | MB_OKCANCEL, this) == IDCANCEL) {
                stopped = true;
                break;
            }
            continue;
        }
        // Only the first row of a file can raise the question. After a Yes, later rows with that
        // file are updated without asking; after a No, the file is in skipped and they never get
        // this far.
        if (!listed(asked, file)) {
            asked.push_back(file);
            if (source == ResourcePlacementChange::Source::Unchanged) {
                CString text;
                text.Format(
                    u"%s\r\nThis linked resource appears to be up to date.\r\nDo you wish to update anyway?",
                    file);
                const int answer =
                    MessageBoxService::ShowText(0, text, MB_ICONQUESTION | MB_YESNOCANCEL, this);
                if (answer == IDCANCEL) {
                    stopped = true;
                    break;
                }
                if (answer == IDNO) {
                    skipped.push_back(file);
                    continue;
                }
            }
        }
        Kernel::CPtr<VorelGDI::DocResource> fresh = ResourcePlacementChange::MakeUpdated(*resources, *resource);
        if (!fresh) {
            CString text;
            text.Format(u"%s\r\nThere was an error updating this resource.", file);
            skipped.push_back(file);
            if (MessageBoxService::ShowText(0, text, MB_ICONWARNING | MB_OKCANCEL, this) == IDCANCEL) {
                stopped = true;
                break;
            }
            continue;
        }
        Count(resource, -1);
        item->Replace(transaction, fresh.get(), visitor);
        Count(fresh.get(), 1);
        // Made after the change: the row's item reads its user's new
        // resource, which the fresh items carry too.
        records.push_back(MakeRecord(*data));
    }
    // Rows changed before a Cancel keep their new resources too.
    (void)stopped;
    if (!records.empty()) {
        RefreshByRecord(visitor, records);
        ShowRows();
    }
}

// Saves a copy of the row's resource and, if the user agrees, makes that copy the resource's new
// source. Answering No ends here with the file written and the document unchanged.
void WebSiteManagerResourceListCtrl::SaveFileAs(int row)
{
    auto* data = dynamic_cast<ResourceItemData*>(GetRowData(row));
    WebResourceListItem* item = data ? data->GetItem() : nullptr;
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    ResourceManager* resources = GetDocument() ? GetDocument()->GetResourceManager() : nullptr;
    if (!resource || !resources || !resource->ValidateLink(false))
        return;
    CString fileName = resource->GetFileName();
    if (!SaveResourceAs(*item, fileName))
        return;
    CString text;
    text.Format(u"%s\r\nDo you want to use the newly-saved file as the location of this resource?", fileName);
    if (MessageBoxService::ShowText(0, text, MB_ICONQUESTION | MB_YESNO, this) == IDNO)
        return;
    // The new resource keeps the embedded or linked state and the class of the old one, so only
    // its location differs.
    Kernel::CPtr<VorelGDI::DocResource> moved =
        resources->FindOrImportResource(fileName, resource->IsEmbedded(), resource->GetRuntimeClass());
    if (!moved)
        return;
    resources->AddResource(moved.get());
    WebResourceUpdateVisitor visitor(GetDocument());
    Count(resource, -1);
    {
        CmdTransaction transaction(GetDocument(), LoadResString(IdsModifyResource));
        item->Replace(transaction, moved.get(), visitor);
    }
    Count(moved.get(), 1);
    // Made after Replace, so that it notes the new resource, which the visitor's fresh item is
    // matched by.
    std::vector<UpdateItem> records{MakeRecord(*data)};
    RefreshByRecord(visitor, records);
    ShowRows();
}

// The transaction is closed by its block before the rows are rebuilt, and a change that did not
// happen leaves the list as it stands.
void WebSiteManagerResourceListCtrl::MakePlacement(int row, bool embed)
{
    CommitEditors();
    bool changed = false;
    {
        CmdTransaction transaction(GetDocument(), LoadResString(IdsModifyResource));
        changed = SetPlacement(row, embed, transaction);
    }
    if (changed)
        ShowRows();
}

// Carries out the placement change itself and returns false on every path, so the caller has
// nothing left to apply. Choices from the footer are refused here because OnComboSelChangeMsg
// deals with them for all ticked rows.
bool WebSiteManagerResourceListCtrl::CanApplyComboChange(int row, int column, CellState* cells,
                                                         bool fromFooter, QComboBox*)
{
    if (column != PlacementColumn || fromFooter || !cells)
        return false;
    WebResourceListItem* item = GetRowItem(row);
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    if (!resource)
        return false;
    const int present = resource->IsEmbedded() ? 0 : 1;
    const int choice = cells[PlacementColumn].comboSelection;
    if (choice == present)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool changed = false;
    {
        CmdTransaction transaction(GetDocument(), LoadResString(IdsModifyResource));
        changed = SetPlacement(row, choice == 0, transaction);
    }
    QApplication::restoreOverrideCursor();
    if (!changed) {
        // The user cancelled or the file was not there, so the cell goes back to the state the
        // resource still has.
        cells[PlacementColumn].comboSelection = present;
        return false;
    }
    // The rows are shown again with their new texts; the caller must not
    // write into a row that moved.
    ShowRows();
    return false;
}

// Applies the footer's Placement choice to each ticked row whose cell is enabled, all within one
// transaction. Other columns are left to the base class.
void WebSiteManagerResourceListCtrl::OnComboSelChangeMsg(int column, int selection)
{
    if (column != PlacementColumn) {
        WebSiteManagerListCtrl::OnComboSelChangeMsg(column, selection);
        return;
    }
    auto* combo = dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(column));
    if (!combo || combo->currentIndex() < 0)
        return;
    const CString text(combo->itemText(selection));
    bool changed = false;
    {
        // Declared before the transaction and so destroyed after it: the hold lasts until the
        // transaction has closed.
        BackgroundWorkHold held(GetDocument(), true, true, false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CmdTransaction transaction(GetDocument(), LoadResString(IdsModifyResource));
        for (int row = 0; row < GetRowCount(false); ++row) {
            CellState* cells = GetRowCells(row);
            if (!cells || !cells[TickColumn].value || !cells[column].enabled)
                continue;
            // A row already in the chosen state, or one the user declined, is passed over and the
            // loop goes on. SetPlacement swaps items inside their records and does not rebuild the
            // list, so row and cells still fit afterwards.
            if (!SetPlacement(row, selection == 0, transaction))
                continue;
            cells[column].modified = 1;
            cells[column].comboSelection = selection;
            SetItemText(row, column, text);
            changed = true;
        }
        QApplication::restoreOverrideCursor();
    }
    EnableOwnerButtons();
    UpdateFooter(column);
    viewport()->update();
    // The refill waits until the loop is over, because rebuilding the rows inside it could reorder
    // them under the running index.
    if (changed)
        OnFooterComboApplied(selection, column, combo);
}

void WebSiteManagerResourceListCtrl::OnFooterComboApplied(int, int column, QComboBox*)
{
    if (column == PlacementColumn)
        ShowRows();
}

// Decides which menu entries are available for a row. A row without a resource, such as a blank
// one, has none.
bool WebSiteManagerResourceListCtrl::IsCommandEnabled(int command, int row) const
{
    WebResourceListItem* item = GetRowItem(row);
    VorelGDI::DocResource* resource = item ? item->GetResource() : nullptr;
    if (!resource)
        return false;
    const CellState* cells = GetRowCells(row);
    switch (command) {
    case CmdSelectRow:
        return cells && !cells[TickColumn].value;
    case CmdDeselectRow:
        return cells && cells[TickColumn].value;
    case CmdDisplay:
        return item->CanDisplay();
    case CmdEdit:
        return item->CanEdit();
    case CmdUpdate:
        // The file is not checked here, so Update stays available for a missing file and tells the
        // user about it when run.
        return !resource->IsEmbedded();
    case CmdResample:
        return item->CanResample() && dynamic_cast<VorelGDI::BitmapResource*>(resource);
    case CmdSaveFileAs:
        return resource->ValidateLink(false);
    case CmdMakeLinked:
        return resource->IsEmbedded();
    case CmdMakeEmbedded:
        // Embedding needs the file's contents, so unlike Update this is off when the linked file
        // is gone.
        return !resource->IsEmbedded() && VCFileName::Exists(resource->GetFileName());
    default:
        return false;
    }
}

// Runs a menu command on one row. The row number is passed on and not used again after the
// command, since most of these end by rebuilding the list.
void WebSiteManagerResourceListCtrl::RunCommand(int command, int row)
{
    SetContextRow(row);
    switch (command) {
    case CmdSelectRow:
        TickContextRow();
        break;
    case CmdDeselectRow:
        UntickContextRow();
        break;
    case CmdDisplay:
        OnRowActivated(row);
        break;
    case CmdEdit:
        Edit(row);
        break;
    case CmdUpdate:
        Update(row);
        break;
    case CmdResample:
        Resample(row);
        break;
    case CmdSaveFileAs:
        SaveFileAs(row);
        break;
    case CmdMakeLinked:
        MakePlacement(row, false);
        break;
    case CmdMakeEmbedded:
        MakePlacement(row, true);
        break;
    default:
        break;
    }
    EnableOwnerButtons();
}

void WebSiteManagerResourceListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    int column = 0;
    // The event's position is relative to this widget, while the cells are laid out in the
    // viewport, so it is mapped first. Blank rows and the space outside the cells get no menu.
    if (!HitTestCell(viewport()->mapFrom(this, event->pos()), row, column) || !GetRowItem(row))
        return;
    SetContextRow(row);
    QMenu menu(this);
    // Each entry carries its command number as data, so the chosen action leads straight to
    // RunCommand without a comparison of texts.
    const auto add = [&](int command, const char* text) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(command);
        action->setEnabled(IsCommandEnabled(command, row));
    };
    add(CmdSelectRow, "&Select Row");
    add(CmdDeselectRow, "D&eselect Row");
    menu.addSeparator();
    add(CmdDisplay, "&Display");
    add(CmdEdit, "Edi&t");
    add(CmdUpdate, "&Update");
    add(CmdResample, "&Resample...");
    add(CmdSaveFileAs, "Sa&ve file as...");
    menu.addSeparator();
    add(CmdMakeLinked, "Make &Linked");
    add(CmdMakeEmbedded, "Make &Embedded");
    // exec returns null when the menu is closed without a choice, and nothing is run.
    if (QAction* chosen = menu.exec(event->globalPos()))
        RunCommand(chosen->data().toInt(), row);
}
