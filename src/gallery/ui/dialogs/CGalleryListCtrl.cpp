/*
 * Shows a gallery's images as list rows and writes edits, footer input and menu commands through
 * to the image objects, whose values then go back into the cells. Image rows take the indices 0 to
 * m_nImageRows - 1 and blank pad rows follow them, so loops over images stop at m_nImageRows and
 * sorting keeps the pads last. m_rows and m_padRows own the row states, while the list's items
 * hold raw pointers to them. InitList fills the rows, builds the footer and registers the list
 * with the gallery; the destructor takes that registration back.
 */
#include "gallery/ui/dialogs/CGalleryListCtrl.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "dialogs/PictureImportDlg.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/ExpandTagPlaceholders.h"
#include "gallery/ui/dialogs/CGalleryMoveToDlg.h"
#include "gallery/ui/dialogs/GalleryListText.h"
#include "gallery/ui/dialogs/GalleryPopupMenu.h"
#include "gallery/ui/dialogs/IGalleryListPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace CP = WebToolsCellPainter;

namespace {

enum : UINT
{
    IDS_ALL_SELECTED = 2767,
    IDS_SELECT_TO_MOVE = 2770,
    IDS_WAIT_FOR_CAPTION = 2771,
    IDS_REMOVE_FROM_GALLERY = 2722,
};

// Every marked image goes here first so that the others close up.
constexpr int kPastTheEnd = 999999;
constexpr unsigned kSortMarkStrip = 15050;

struct ColumnText
{
    UINT header;
    UINT tip;
    ColumnKind kind;
    // Index among the controls of the same kind, not the column number: the Edit columns count
    // from 0 to 4 and the ComboBox columns are 0 and 1.
    int slot;
    bool footer;
    bool inPlace;
};

// The entries stand in column order, because CreateColumns and AddAlbumColumn index the table by
// column number.
constexpr std::array<ColumnText, CGalleryListCtrl::kColumns> kColumnTexts{{
    {6226, 6227, ColumnKind::CheckBox, 0, true, true},
    {6228, 6229, ColumnKind::Edit, 0, false, false},
    {6220, 6221, ColumnKind::Edit, 1, true, true},
    {6230, 6231, ColumnKind::ComboBox, 0, true, true},
    {6218, 6219, ColumnKind::Edit, 2, true, true},
    {6222, 6223, ColumnKind::Edit, 3, true, true},
    {6224, 6225, ColumnKind::Edit, 4, false, false},
    {6216, 6217, ColumnKind::ComboBox, 1, true, true},
}};

// The footer's texts of the edit boxes 0 to 4.
constexpr std::array<const char16_t*, 5> kFooterTexts{u"Position", u"Caption", u"0", u"0", u"File name"};

bool IsValueColumn(int column)
{
    return column == CGalleryListCtrl::ColBrightness || column == CGalleryListCtrl::ColContrast;
}

QValidator* MakeValueValidator(QObject* parent)
{
    // Accepts digits and minus signs in any order, and also an empty text. The range from -100 to
    // 100 is checked later, when the text is applied.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9]*")), parent);
}

} // namespace

std::array<int, CGalleryListCtrl::kColumns>& CGalleryListCtrl::SharedColumnWidths()
{
    // One array serves the whole process, so a list opened later starts with the widths that an
    // earlier one stored when it was destroyed.
    static std::array<int, kColumns> widths{100, 60, 100, 82, 73, 65, 90, 70};
    return widths;
}

CGalleryListCtrl::CGalleryListCtrl(CGalleryObject* gallery, IGalleryListPage* page, DornelDoc* document,
                                   QWidget* parent)
    : WebToolsListCtrl(parent), m_pGallery(gallery), m_pPage(page), m_pDocument(document)
{
    setObjectName(QStringLiteral("25041"));
}

CGalleryListCtrl::~CGalleryListCtrl()
{
    // The gallery forgets the list before the rows are taken apart, so it holds no pointer to a
    // half-destroyed list.
    if (m_pGallery)
        m_pGallery->SetImageList(nullptr);
    // The row states are members of this class and die before the base list does, so the items
    // give up their pointers first.
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemData(row, nullptr);
    // A list that never got through InitList leaves the shared widths as they were.
    if (m_bInitialised)
        StoreColumnWidths();
}

void CGalleryListCtrl::StoreColumnWidths()
{
    auto& widths = SharedColumnWidths();
    // Without the album column the loop ends early and the album's last stored width survives.
    for (int column = 0; column < std::min(GetColumnCount(), kColumns); ++column)
        widths[std::size_t(column)] = columnWidth(column);
    // An album column dragged to 3 pixels or less would come back practically invisible next time,
    // so it returns at its default width.
    if (widths[ColAlbum] <= 3)
        widths[ColAlbum] = kDefaultAlbumWidth;
}

void CGalleryListCtrl::InitList()
{
    WebToolsListCtrl::InitList();
    GetHeader()->SetSortImageStrip(kSortMarkStrip);
    m_nMinRowHeight = QFontMetrics(font()).height();
    if (m_pGallery)
        for (CGalleryImage* image : m_pGallery->GetImagesInOrder())
            if (image)
                AddRow(image->GetFileName(), image);
    // The pads go in after the images, starting at index m_nImageRows, which AddRow has counted up
    // by now.
    AddPadRows(m_nImageRows);
    BuildFooter();
    for (int slot = 0; slot < int(kFooterTexts.size()); ++slot)
        if (auto* edit = dynamic_cast<QLineEdit*>(GetFooter()->GetFooterControl(ColumnKind::Edit, slot))) {
            edit->setText(QString::fromUtf16(kFooterTexts[std::size_t(slot)]));
            // Slots 2 and 3 are the brightness and contrast boxes, which take numbers.
            if (slot == 2 || slot == 3)
                edit->setValidator(MakeValueValidator(edit));
        }
    UpdateTickCount(true);
    LayoutFooter();
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
    MeasureRows();
    m_bInitialised = true;
    // Registered only when the rows exist, so a call from the gallery finds a filled list.
    if (m_pGallery)
        m_pGallery->SetImageList(this);
    // The page's zoom control takes its start value from the width the thumbnail column was
    // restored to.
    if (m_pPage)
        m_pPage->SetZoomFromThumbSize(columnWidth(0));
}

void CGalleryListCtrl::CreateColumns()
{
    const auto& widths = SharedColumnWidths();
    for (int column = 0; column < ColAlbum; ++column) {
        const ColumnText& c = kColumnTexts[std::size_t(column)];
        InsertColumn(column, c.kind, c.slot, LoadResString(c.header), 0, widths[std::size_t(column)],
                     LoadResString(c.tip), c.footer, c.inPlace, false);
    }
    // The item index is itself the rotation value from 0 to 3 that goes to SetRotation, so the
    // order of the items must not change.
    WTLCCombo* rotations = CreateCombo(0, false);
    for (int rotation = 0; rotation < 4; ++rotation)
        rotations->addItem(GalleryListText::RotationText(rotation).ToQString());
    if (m_pGallery && m_pGallery->AreAlbumsEnabled() && m_pGallery->SupportsAlbums())
        AddAlbumColumn();
}

void CGalleryListCtrl::AddAlbumColumn()
{
    const ColumnText& c = kColumnTexts[ColAlbum];
    InsertColumn(ColAlbum, c.kind, c.slot, LoadResString(c.header), 0, SharedColumnWidths()[ColAlbum],
                 LoadResString(c.tip), c.footer, c.inPlace, false);
    CreateCombo(1, false);
    m_bAlbumColumn = true;
    FillAlbumCombos();
}

// The item index doubles as the album id that is stored in the image, so the titles go in by album
// number with none left out. Both the cell editor's box and the footer's box are filled, each only
// if it exists.
void CGalleryListCtrl::FillAlbumCombos()
{
    QStringList titles;
    for (int album = 0; m_pGallery && album < m_pGallery->GetNumAlbums(); ++album)
        titles << m_pGallery->GetAlbum(album).GetTitle().ToQString();
    if (WTLCCombo* combo = GetCombo(1)) {
        combo->clear();
        combo->addItems(titles);
    }
    if (auto* footer = dynamic_cast<QComboBox*>(GetFooter()->GetFooterControl(ColumnKind::ComboBox, 1))) {
        footer->clear();
        footer->addItems(titles);
    }
}

// Valid ids run from 0 to the number of albums minus 1: with three albums left, an image with id 3
// falls back to album 0. The gallery must not be null here; RefreshAlbums has checked that before
// it calls.
void CGalleryListCtrl::LimitAlbumIds()
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (CGalleryImage* image = GetRowImage(row);
            image && image->GetAlbumId() >= m_pGallery->GetNumAlbums())
            image->SetAlbumId(0);
}

// Brings the album column in line with the gallery's settings: it is dropped when no longer
// wanted, added when newly wanted, and otherwise refilled, as titles and the number of albums may
// have changed.
void CGalleryListCtrl::RefreshAlbums()
{
    if (!m_pGallery)
        return;
    const bool wanted = m_pGallery->AreAlbumsEnabled() && m_pGallery->SupportsAlbums();
    if (m_bAlbumColumn && !wanted) {
        // An editor may still be open in the column that is about to go, so its text is committed
        // first.
        CommitEditors();
        DeleteColumn(ColAlbum);
        if (WTLCCombo* combo = GetCombo(1))
            combo->clear();
        m_bAlbumColumn = false;
    } else if (m_bAlbumColumn || wanted) {
        if (!m_bAlbumColumn) {
            AddAlbumColumn();
            // InitList built the footer for the columns of that time; a column added later has to
            // get its footer box here.
            GetFooter()->CreateFooterControl(ColAlbum, ColumnKind::ComboBox, 1);
        }
        FillAlbumCombos();
        // Runs before the rows are filled, so that they show the corrected album.
        LimitAlbumIds();
        for (int row = 0; row < m_nImageRows; ++row)
            FillRow(row);
    }
    LayoutFooter();
    UpdateTickCount(true);
    viewport()->update();
}

// Works in two ways. Given an image, it wraps it in a row; given null, it first creates an image
// from the file name and adds it to the gallery. An empty name, or a gallery that returns no
// image, adds no row.
void CGalleryListCtrl::AddRow(const CString& fileName, CGalleryImage* image)
{
    if (!image) {
        if (!m_pGallery || fileName.IsEmpty())
            return;
        image = m_pGallery->AddImage(
            std::make_unique<CGalleryImage>(m_pGallery, fileName, m_nImageRows + 1, m_nImageRows), false);
        if (!image)
            return;
    }
    auto data = std::make_unique<GalleryListCtrlData>();
    data->image = image;
    for (CellState& cell : data->cells)
        cell = CellState{0, 0, 1, 0, -1};
    // Index m_nImageRows lies just behind the last image and before any pad rows, which move down
    // by one. The raw pointer stays valid when the unique_ptr moves into m_rows, because the state
    // itself stays where it is.
    const int row = InsertItem(m_nImageRows, CString(), data.get());
    m_rows.push_back(std::move(data));
    ++m_nImageRows;
    FillRow(row);
}

void CGalleryListCtrl::AddPadRows(int first)
{
    for (int pad = 0; pad < BlankRowCount; ++pad) {
        // The pad states are created once and reused if the pads are inserted again.
        if (!m_padRows[std::size_t(pad)]) {
            m_padRows[std::size_t(pad)] = std::make_unique<GalleryListCtrlData>();
            m_padRows[std::size_t(pad)]->padRow = true;
            for (CellState& cell : m_padRows[std::size_t(pad)]->cells)
                cell = CellState{0, 0, 0, 0, -1};
        }
        InsertItem(first + pad, CString(), m_padRows[std::size_t(pad)].get());
    }
}

CGalleryListCtrl::GalleryListCtrlData* CGalleryListCtrl::GetRowState(int row) const
{
    return static_cast<GalleryListCtrlData*>(GetItemData(row));
}

CellState* CGalleryListCtrl::GetRowCells(int row) const
{
    GalleryListCtrlData* data = GetRowState(row);
    return data ? data->cells.data() : nullptr;
}

CGalleryImage* CGalleryListCtrl::GetRowImage(int row) const
{
    GalleryListCtrlData* data = GetRowState(row);
    return data ? data->image : nullptr;
}

// Copies the image's values into the cells and is the common way to refresh a row after a change.
// Pad rows hold no image and are left alone.
void CGalleryListCtrl::FillRow(int row)
{
    GalleryListCtrlData* data = GetRowState(row);
    if (!data || !data->image)
        return;
    CGalleryImage& image = *data->image;
    SetItemText(row, ColPosition, CString(QString::number(image.GetPosition())));
    SetItemText(row, ColCaption, image.GetCaption());
    SetRotationCell(row, image.GetRotation());
    SetItemText(row, ColBrightness, CString(QString::number(image.GetBrightness())));
    SetItemText(row, ColContrast, CString(QString::number(image.GetContrast())));
    SetItemText(row, ColFileName, image.GetFileName());
    if (m_bAlbumColumn && m_pGallery) {
        const int album = image.GetAlbumId();
        data->cells[ColAlbum].comboSelection = album;
        // An id outside the album slots gives an empty text, so GetAlbum is not asked for an album
        // that cannot exist.
        SetItemText(row, ColAlbum,
                    album >= 0 && album < CGalleryAlbumData::kSlots ? m_pGallery->GetAlbum(album).GetTitle()
                                                                    : CString());
    }
}

void CGalleryListCtrl::SetRotationCell(int row, int rotation)
{
    if (GalleryListCtrlData* data = GetRowState(row)) {
        // The selection and the text describe the same value and are set together, otherwise the
        // combo box would open on a different entry than the cell shows.
        data->cells[ColRotation].comboSelection = rotation;
        SetItemText(row, ColRotation, GalleryListText::RotationText(rotation));
    }
}

// Row heights follow the thumbnail column's width.

void CGalleryListCtrl::MeasureRows()
{
    setUpdatesEnabled(false);
    // At least 1, as the next line divides by it.
    const int oldHeight = std::max(1, GetRowHeight());
    // The scroll value is in pixels and changes meaning with the row height, so the top row's
    // number is remembered instead and scrolled to again afterwards.
    const int firstVisible = verticalScrollBar()->value() / oldHeight;
    verticalScrollBar()->setValue(0);
    const int half = columnWidth(0) / 2;
    // A column 200 wide gives half = 100 and a thumbnail height of 75; at 248 it is 99, and from
    // 250 on it stays at 100. The height never falls below one line of text.
    m_nThumbHeight = std::max(half <= 124 ? half - 25 : 100, m_nMinRowHeight);
    m_nRowSpacing = std::max(m_nThumbHeight / 4, m_nMinSpacing);
    doItemsLayout();
    // Queued, so that the scroll happens when control is back in the event loop and the new row
    // height is in effect.
    QMetaObject::invokeMethod(
        this, [this, firstVisible] { ScrollToRowNow(firstVisible); }, Qt::QueuedConnection);
    setUpdatesEnabled(true);
}

void CGalleryListCtrl::ScrollToRowNow(int row)
{
    // All rows share one height, so row 10 at a height of 90 starts at pixel 900.
    verticalScrollBar()->setValue(std::max(0, row) * GetRowHeight());
}

void CGalleryListCtrl::ScrollToRow(int row, int column, bool focus)
{
    CommitEditors();
    verticalScrollBar()->setValue(0);
    // Scrolls to the row before the wanted one, which leaves a neighbour visible above it: for row
    // 5, row 4 comes to the top. Row 0 needs no second scroll.
    if (row > 0)
        QMetaObject::invokeMethod(
            this, [this, row] { ScrollToRowNow(row - 1); }, Qt::QueuedConnection);
    if (focus)
        SelectCell(row, column);
}

// Takes a width set from outside and does not report it to the page, whereas OnEndTrack does so
// after the header was dragged.
void CGalleryListCtrl::SetThumbColumnWidth(int width)
{
    setUpdatesEnabled(false);
    setColumnWidth(0, width);
    MeasureRows();
    LayoutFooter();
    setUpdatesEnabled(true);
}

void CGalleryListCtrl::OnEndTrack()
{
    WebToolsListCtrl::OnEndTrack();
    MeasureRows();
    if (m_pPage)
        m_pPage->SetZoomFromThumbSize(columnWidth(0));
}

// Drawing.

QRect CGalleryListCtrl::GetCheckRect(const QPoint& cellOrigin) const
{
    QRect box = GetHeader()->GetCheckRect();
    const int height = GetRowHeight();
    // Takes the size and left offset of the header's box so that the boxes line up, and centres it
    // vertically: a box 14 high in a row of 90 starts 38 below the top.
    box.moveTo(cellOrigin.x() + box.left(), cellOrigin.y() + (height - box.height()) / 2);
    return box;
}

bool CGalleryListCtrl::HitCheckBox(const QRect& rect, const QPoint& point, int row) const
{
    if (rect.contains(point))
        return true;
    // A point on the thumbnail counts as a hit on the check box too, using the rectangle that
    // DrawFirstColumnCell stored when it last drew the row.
    GalleryListCtrlData* data = GetRowState(row);
    return data && !data->padRow && data->thumbRect.contains(point);
}

void CGalleryListCtrl::DrawFirstColumnCell(int row, int, QPainter& dc, const QColor&, const QColor&,
                                           const QRect& rect, int value)
{
    if (rect.isEmpty())
        return;
    GalleryListCtrlData* data = GetRowState(row);
    const QRect box = GetCheckRect(rect.topLeft());
    if (GetHeader()->GetShowCheckBoxes()) {
        if (IsListEnabled())
            CP::DrawCheckBox(dc, box, Qt::white, Qt::black, value != 0);
        else
            CP::DrawCheckBox(dc, box, CP::ButtonFace(), CP::GreyText(), value != 0);
    }
    if (!data || !data->image || !m_pGallery)
        return;
    QImage icon = m_pGallery->GetImageIcon(*data->image);
    // With no icon available the cell shows just its check box; OnImageReady leads to a redraw
    // later. The height test also protects the division below.
    if (icon.isNull() || icon.height() <= 0)
        return;
    // Comes before the size is worked out, since the width is taken from the icon as it is after
    // the adjustments. They are applied at each paint, so a changed value needs no more than a
    // redraw.
    data->image->ApplyAdjustments(icon);
    const int height = m_nThumbHeight;
    // Keeps the proportions: an icon of 400 x 300 at height 75 becomes 100 wide.
    const int width = height * icon.width() / icon.height();
    QRect thumb(box.right() + 1 + 10, rect.top() + (rect.height() - height) / 2, width, height);
    data->thumbRect = thumb;
    QRect frame = thumb.adjusted(-1, -1, 1, 1);
    // Frame and picture are cut at the cell's right edge so that they do not paint into the next
    // column; the picture ends one pixel earlier to leave the frame's line visible.
    if (frame.right() > rect.right())
        frame.setRight(rect.right());
    if (thumb.right() > rect.right() - 1)
        thumb.setRight(rect.right() - 1);
    dc.fillRect(frame, CP::ButtonFace());
    dc.drawImage(thumb, icon);
}

void CGalleryListCtrl::RedrawThumbnail(int row)
{
    viewport()->update(GetCellRect(row, 0));
}

// Searches row by row, because sorting moves images away from the row that their runtime id once
// matched. Gives -1 for an image that is not in the list.
int CGalleryListCtrl::FindRowOfRuntimeId(int runtimeId) const
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (CGalleryImage* image = GetRowImage(row); image && image->GetRuntimeId() == runtimeId)
            return row;
    return -1;
}

void CGalleryListCtrl::OnImageReady(int runtimeId, const CString& caption)
{
    // The cache's worker thread calls: the row is redrawn on the list's.
    QMetaObject::invokeMethod(
        this, [this, runtimeId, text = caption.ToQString()] { RedrawImageRow(runtimeId, text); },
        Qt::QueuedConnection);
}

void CGalleryListCtrl::RedrawImageRow(int runtimeId, const QString& caption)
{
    const int row = FindRowOfRuntimeId(runtimeId);
    // The image may have been removed between the worker's call and this queued one.
    if (row < 0)
        return;
    SetItemText(row, ColCaption, CString(caption));
    RedrawThumbnail(row);
    RedrawRow(row);
}

// Sorting.

void CGalleryListCtrl::SortByColumn(int column, bool ascending)
{
    // A selected cell is known by its row number, which may belong to another image after the
    // sort.
    SelectCell(NoRow, -1);
    SortItems([column, ascending](void* pa, void* pb) {
        auto* a = static_cast<GalleryListCtrlData*>(pa);
        auto* b = static_cast<GalleryListCtrlData*>(pb);
        // Stands before the swap below, so the pads stay at the end in descending order as well.
        if (a->padRow || b->padRow)
            return int(a->padRow) - int(b->padRow);
        // Swapping the operands reverses the order, so the cases below need to handle ascending
        // only.
        if (!ascending)
            std::swap(a, b);
        const CGalleryImage& x = *a->image;
        const CGalleryImage& y = *b->image;
        auto order = [](auto p, auto q) { return p < q ? -1 : (q < p ? 1 : 0); };
        switch (column) {
        case ColImage: {
            // Marked rows count as 0 and unmarked ones as 1, which puts the marked ones first when
            // ascending. Rows with equal marks follow their position.
            const int markA = a->cells[0].value != 0 ? 0 : 1;
            const int markB = b->cells[0].value != 0 ? 0 : 1;
            return markA != markB ? markA - markB : order(x.GetPosition(), y.GetPosition());
        }
        case ColPosition:
            return order(x.GetPosition(), y.GetPosition());
        case ColCaption:
            // Compares by character code, so capital letters come before small ones.
            return x.GetCaption().ToQString().compare(y.GetCaption().ToQString());
        case ColRotation:
            return order(x.GetRotation(), y.GetRotation());
        case ColBrightness:
            return order(x.GetBrightness(), y.GetBrightness());
        case ColContrast:
            return order(x.GetContrast(), y.GetContrast());
        case ColFileName:
            return x.GetFileName().ToQString().compare(y.GetFileName().ToQString());
        case ColAlbum:
            return order(x.GetAlbumId(), y.GetAlbumId());
        default:
            return 0;
        }
    });
}

// Edits.

bool CGalleryListCtrl::ValidateText1(CString& text)
{
    if (CGalleryImage* image = GetRowImage(GetEditRow())) {
        // The text is a reference, so the caller also gets the caption back without its tag marks.
        text = GalleryListText::WithoutTagMarks(text);
        image->SetCaption(text);
    }
    return true;
}

bool CGalleryListCtrl::ValidateText2(CString& text)
{
    if (!ApplyValueText(GetEditRow(), ColBrightness, text)) {
        // A refused text leaves the image unchanged, and the cell returns to the value the image
        // holds.
        ShowStoredValue(GetEditRow(), ColBrightness);
        return false;
    }
    // ApplyValueText has rewritten the cell from the image, so the caller receives that number and
    // not the raw typing.
    text = GetItemText(GetEditRow(), ColBrightness);
    return true;
}

bool CGalleryListCtrl::ValidateText3(CString& text)
{
    if (!ApplyValueText(GetEditRow(), ColContrast, text)) {
        ShowStoredValue(GetEditRow(), ColContrast);
        return false;
    }
    text = GetItemText(GetEditRow(), ColContrast);
    return true;
}

int CGalleryListCtrl::GetValue(const CGalleryImage& image, int column) const
{
    return column == ColBrightness ? image.GetBrightness() : image.GetContrast();
}

// SetAdjustments takes both values at once, so the one not being edited is passed on as it stands.
void CGalleryListCtrl::SetValue(CGalleryImage& image, int column, int value)
{
    if (column == ColBrightness)
        image.SetAdjustments(value, image.GetContrast());
    else
        image.SetAdjustments(image.GetBrightness(), value);
}

void CGalleryListCtrl::ShowStoredValue(int row, int column)
{
    // Typing applied values already: the cell shows what the image holds.
    if (CGalleryImage* image = GetRowImage(row))
        SetItemText(row, column, CString(QString::number(GetValue(*image, column))));
}

// Used for the cell editor as well as the footer. The limits -100 and 100 are themselves allowed;
// 101 gives false and touches neither image nor cell.
bool CGalleryListCtrl::ApplyValueText(int row, int column, const CString& text)
{
    CGalleryImage* image = GetRowImage(row);
    if (!image)
        return false;
    const GalleryListText::Number number = GalleryListText::ReadNumber(text);
    if (number.value < -100 || number.value > 100)
        return false;
    SetValue(*image, column, number.value);
    SetItemText(row, column, CString(QString::number(GetValue(*image, column))));
    RedrawThumbnail(row);
    return true;
}

// Applies brightness and contrast while the user types, so the thumbnail follows at once. If a
// text goes out of range, the box returns to the stored value: typing 1 after 10 makes 101, which
// is refused, and 10 comes back.
void CGalleryListCtrl::OnEditTextChanged(int row, int column, const CString& text)
{
    if (!IsValueColumn(column))
        return;
    CGalleryImage* image = GetRowImage(row);
    QLineEdit* edit = GetInPlaceEdit();
    if (!image || !edit)
        return;
    const GalleryListText::Number number = GalleryListText::ReadNumber(text);
    const QString stored = [&] {
        if (number.value < -100 || number.value > 100)
            return QString::number(GetValue(*image, column));
        SetValue(*image, column, number.value);
        RedrawThumbnail(row);
        // A null string means that the box keeps its text. A number turned into text is never
        // null, so the two cases cannot be confused.
        return number.keepsText ? QString() : QString::number(GetValue(*image, column));
    }();
    if (!stored.isNull())
        edit->setText(stored);
}

bool CGalleryListCtrl::CanEditCell(int row, int column)
{
    // One edit box serves several columns, so a number validator left from a value cell must be
    // taken off before a caption is typed, and put on again for the next value cell.
    if (QLineEdit* edit = GetInPlaceEdit()) {
        if (IsValueColumn(column)) {
            if (!edit->validator())
                edit->setValidator(MakeValueValidator(edit));
        } else if (const QValidator* validator = edit->validator()) {
            // The line edit does not own its validator: it is detached first and then deleted.
            edit->setValidator(nullptr);
            delete validator;
        }
    }
    // Until the picture is loaded its caption can still arrive through OnImageReady and would
    // replace what the user types in the cell, so editing has to wait.
    if (column == ColCaption)
        if (CGalleryImage* image = GetRowImage(row);
            image && !image->IsCached() && image->IsCaptionPending()) {
            MessageBoxService::Show(IDS_WAIT_FOR_CAPTION, MB_OK | MB_ICONWARNING, this);
            return false;
        }
    return true;
}

// Stores the choice in the image as soon as it is made. A negative selection means that no entry
// is chosen and changes nothing.
bool CGalleryListCtrl::OnInPlaceComboSelChange(int, int selection)
{
    CGalleryImage* image = GetRowImage(GetEditRow());
    if (!image || selection < 0)
        return true;
    if (GetEditColumn() == ColRotation) {
        image->SetRotation(selection);
        RedrawThumbnail(GetEditRow());
    } else if (GetEditColumn() == ColAlbum)
        image->SetAlbumId(selection);
    return true;
}

bool CGalleryListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                                           QComboBox* combo)
{
    CGalleryImage* image = GetRowImage(row);
    if (!image)
        return true;
    // From the footer the new value is in the footer's own box, otherwise it is the selection
    // already held by the row's cell.
    const int index = fromFooter && combo ? combo->currentIndex() : cells[column].comboSelection;
    if (index < 0)
        return true;
    if (column == ColRotation) {
        image->SetRotation(index);
        RedrawThumbnail(row);
    } else if (column == ColAlbum)
        image->SetAlbumId(index);
    return true;
}

void CGalleryListCtrl::OnCheckChanged(int, int column, CellState*, int, bool fromFooter, bool)
{
    if (column == ColImage && !fromFooter)
        OnSelectionChanged();
}

// Writes the footer's text into one marked row's image; a row without an image refuses it. Values
// go through the same range check as in the cell editor.
bool CGalleryListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    CGalleryImage* image = GetRowImage(row);
    if (!image)
        return false;
    if (column == ColCaption) {
        image->EditCaption(GalleryListText::WithoutTagMarks(text), CGalleryImage::kCaptionReplace, false);
        return true;
    }
    if (IsValueColumn(column))
        return ApplyValueText(row, column, text);
    return true;
}

void CGalleryListCtrl::OnFooterTextApplied(const CString&, int)
{
    // The base wrote the footer's text into each marked row: the rows show
    // what their images now hold.
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            FillRow(row);
}

void CGalleryListCtrl::OnSelectionChanged()
{
    if (m_pPage)
        m_pPage->NotifyEditor();
}

// Marked rows.

void CGalleryListCtrl::RotateMarked()
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            if (CGalleryImage* image = GetRowImage(row)) {
                image->RotateClockwise();
                // Reads the rotation back from the image, so what follows the last quarter turn is
                // decided in RotateClockwise alone.
                SetRotationCell(row, image->GetRotation());
                RedrawThumbnail(row);
            }
}

// Refreshes the cell texts only; the numbers themselves are changed by the gallery's MoveImages,
// which has to run first.
void CGalleryListCtrl::RenumberPositions()
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (CGalleryImage* image = GetRowImage(row))
            SetItemText(row, ColPosition, CString(QString::number(image->GetPosition())));
}

// The smallest position among the marked images, whatever column the list is sorted by;
// kNoMarkedPosition if none is marked.
int CGalleryListCtrl::GetFirstMarkedPosition() const
{
    int first = kNoMarkedPosition;
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            if (CGalleryImage* image = GetRowImage(row))
                first = std::min(first, image->GetPosition());
    return first;
}

// First here means the topmost marked row in the current sort order, not the lowest position.
// Gives false if no image is marked.
bool CGalleryListCtrl::GetFirstMarkedTags(CImageTagList& tags) const
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            if (CGalleryImage* image = GetRowImage(row)) {
                if (m_pGallery)
                    m_pGallery->GetImageTags(*image, tags);
                return true;
            }
    return false;
}

void CGalleryListCtrl::FormatMarkedCaptions(const CString& format, int mode)
{
    for (int row = 0; row < m_nImageRows; ++row) {
        CGalleryImage* image = IsRowTicked(row) ? GetRowImage(row) : nullptr;
        if (!image)
            continue;
        // A fresh copy for each row, as the placeholders are replaced inside the text with that
        // image's own tags.
        CString text = format;
        const bool cached = image->IsCached();
        if (cached && !format.IsEmpty() && m_pGallery) {
            CImageTagList tags;
            m_pGallery->GetImageTags(*image, tags);
            ExpandTagPlaceholders(text, &tags);
        }
        // An image that is not cached gets the format with its placeholders unexpanded, and the
        // last argument tells EditCaption so.
        image->EditCaption(text, mode, !cached);
        SetItemText(row, ColCaption, image->GetCaption());
    }
    viewport()->update();
}

bool CGalleryListCtrl::CanMove(Direction direction, bool showMessage)
{
    if (m_nImageRows <= 0)
        return false;
    const int marked = GetTickedCount();
    if (marked == 0) {
        if (showMessage)
            MessageBoxService::Show(IDS_SELECT_TO_MOVE, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // With all images marked there is nothing left to move them past.
    if (marked >= m_nImageRows) {
        if (showMessage)
            MessageBoxService::Show(IDS_ALL_SELECTED, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    const int first = GetFirstMarkedPosition();
    switch (direction) {
    case MoveUp:
        // Positions count from 1, so an image at position 1 cannot go up.
        return first >= 2;
    case MoveDown:
        // With 10 images and 3 marked, a first position of 7 gives 10 and may move down; 8 gives
        // 11 and may not.
        return first + marked <= m_nImageRows;
    case MoveToPosition:
        return true;
    }
    return false;
}

// Moves the images in the gallery first and then sorts the list by position to show the result,
// whatever order it had before. An empty selection or one that covers the whole list changes
// nothing, and a target beyond the end becomes the last position.
void CGalleryListCtrl::MoveImagesTo(const std::vector<CGalleryImage*>& images, int position)
{
    setUpdatesEnabled(false);
    position = std::min(position, m_nImageRows);
    if (!images.empty() && int(images.size()) < m_nImageRows && m_pGallery) {
        m_pGallery->MoveImages(images, position, true);
        SortByColumn(ColPosition, true);
        // The position counts from 1 and the row from 0.
        ScrollToRow(position - 1, 0, false);
        RenumberPositions();
    }
    setUpdatesEnabled(true);
}

void CGalleryListCtrl::MoveMarkedTo(int position)
{
    std::vector<CGalleryImage*> images;
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            if (CGalleryImage* image = GetRowImage(row))
                images.push_back(image);
    MoveImagesTo(images, position);
}

// Removes the images from the gallery and their rows from the list. Pad rows among the given
// numbers are skipped. The callers update the tick count and the position order themselves.
void CGalleryListCtrl::RemoveRows(const std::vector<int>& rows)
{
    std::vector<GalleryListCtrlData*> removed;
    for (int row : rows)
        if (GalleryListCtrlData* data = GetRowState(row); data && !data->padRow) {
            if (m_pGallery && data->image)
                m_pGallery->RemoveImage(data->image);
            removed.push_back(data);
        }
    if (removed.empty())
        return;
    // The model drops rows only all at once: the rest go back in order.
    std::vector<GalleryListCtrlData*> kept;
    // The pad rows are kept too and return behind the images, as the old order is preserved.
    for (int r = 0; r < GetItemCount(); ++r)
        if (std::find(removed.begin(), removed.end(), GetRowState(r)) == removed.end())
            kept.push_back(GetRowState(r));
    DeleteAllItems();
    {
        FillScope fill(*this);
        for (GalleryListCtrlData* rowData : kept)
            InsertItem(GetItemCount(), CString(), rowData);
    }
    // The states are freed only after the items that pointed to them are gone.
    std::erase_if(m_rows, [&removed](const std::unique_ptr<GalleryListCtrlData>& held) {
        return std::find(removed.begin(), removed.end(), held.get()) != removed.end();
    });
    m_nImageRows -= int(removed.size());
    // The rows were inserted again with empty texts, so each one is filled from its image.
    for (int r = 0; r < m_nImageRows; ++r)
        FillRow(r);
}

// Makes the runtime id equal to the row number of the moment; a later sort separates the two
// again.
void CGalleryListCtrl::RenumberRuntimeIds()
{
    for (int row = 0; row < m_nImageRows; ++row)
        if (CGalleryImage* image = GetRowImage(row))
            image->SetRuntimeId(row);
}

void CGalleryListCtrl::DeleteMarked()
{
    if (MessageBoxService::Show(IDS_REMOVE_FROM_GALLERY, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
        return;
    // An open editor is tied to a row number, so its text has to reach the image before rows
    // disappear.
    CommitEditors();
    std::vector<CGalleryImage*> marked;
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            if (CGalleryImage* image = GetRowImage(row))
                marked.push_back(image);
    if (marked.empty())
        return;
    if (m_pGallery)
        m_pGallery->MoveImages(marked, kPastTheEnd, false);
    // MoveImages changed positions but not rows, so the tick marks still tell which rows to
    // remove.
    std::vector<int> rows;
    for (int row = 0; row < m_nImageRows; ++row)
        if (IsRowTicked(row))
            rows.push_back(row);
    RemoveRows(rows);
    RenumberRuntimeIds();
    UpdateTickCount(true);
    // The header's check box would otherwise keep its mark above an empty list.
    if (m_nImageRows == 0)
        GetHeader()->SetHeaderState(0, 0);
    RenumberPositions();
    OnSelectionChanged();
    viewport()->update();
}

// The row pop-up menu.

bool CGalleryListCtrl::IsContextCommandEnabled(UINT command) const
{
    // Turns down -1, which means no row was clicked, as well as the pad rows.
    if (m_nContextRow < 0 || m_nContextRow >= m_nImageRows)
        return false;
    switch (command) {
    case ID_SELECT_ROW:
        return !IsRowTicked(m_nContextRow);
    case ID_DESELECT_ROW:
        return IsRowTicked(m_nContextRow);
    case ID_MOVE_TO_POSITION:
        return m_nImageRows > 1;
    case ID_MOVE_UP:
        // Up and down follow the rows as shown, matching OnContextCommand, which takes the
        // neighbouring row's position as the target.
        return m_nContextRow > 0;
    case ID_MOVE_DOWN:
        return m_nContextRow < m_nImageRows - 1;
    case ID_REPLACE_IMAGE:
        return true;
    default:
        return false;
    }
}

void CGalleryListCtrl::MarkContextRow()
{
    if (GalleryListCtrlData* data = GetRowState(m_nContextRow); data && !data->padRow) {
        // The mark is set directly in the cell, so the redraw, the page's notice, the tick count
        // and the header's box must be brought up to date by hand.
        data->cells[0].value = 1;
        RedrawRow(m_nContextRow);
        OnSelectionChanged();
        UpdateTickCount(true);
        UpdateHeaderCheck(0);
    }
}

void CGalleryListCtrl::UnmarkContextRow()
{
    if (GalleryListCtrlData* data = GetRowState(m_nContextRow); data && !data->padRow) {
        data->cells[0].value = 0;
        RedrawRow(m_nContextRow);
        OnSelectionChanged();
        UpdateTickCount(true);
        UpdateHeaderCheck(0);
    }
}

void CGalleryListCtrl::OnContextCommand(UINT command)
{
    if (!IsContextCommandEnabled(command))
        return;
    CGalleryImage* image = GetRowImage(m_nContextRow);
    switch (command) {
    case ID_SELECT_ROW:
        MarkContextRow();
        return;
    case ID_DESELECT_ROW:
        UnmarkContextRow();
        return;
    case ID_REPLACE_IMAGE:
        ReplaceContextImage();
        return;
    case ID_MOVE_TO_POSITION: {
        CGalleryMoveToDlg dialog(m_nImageRows, 1, this);
        if (DialogService::RunModal(dialog) != IDOK)
            return;
        MoveImagesTo({image}, dialog.GetTarget());
        break;
    }
    case ID_MOVE_UP:
        // Takes over the position of the row above: in position order, the image at position 5
        // moves to 4 and the one there becomes 5.
        if (CGalleryImage* above = GetRowImage(m_nContextRow - 1))
            MoveImagesTo({image}, above->GetPosition());
        break;
    case ID_MOVE_DOWN:
        if (CGalleryImage* below = GetRowImage(m_nContextRow + 1))
            MoveImagesTo({image}, below->GetPosition());
        break;
    default:
        return;
    }
    // Reached by the move commands only. Marking and replacing return earlier, having notified the
    // page themselves.
    if (m_pPage)
        m_pPage->NotifyEditor();
}

QMenu* CGalleryListCtrl::MakeContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TessaryPhotoGalleryPopup"));
    GalleryPopupMenu::Fill(
        *menu, GalleryPopupMenu::ImageList, [this](UINT command) { return IsContextCommandEnabled(command); },
        [this](UINT command) { OnContextCommand(command); });
    return menu;
}

void CGalleryListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // Cleared first, so that a click beside the image rows does not leave the previous row as the
    // target.
    m_nContextRow = -1;
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (index.isValid() && index.row() < m_nImageRows) {
        m_nContextRow = index.row();
        QMenu* menu = MakeContextMenu();
        menu->exec(event->globalPos());
        // The list is the menu's parent, so without this each right click would leave a menu
        // behind until the list is destroyed.
        delete menu;
    }
    WebToolsListCtrl::contextMenuEvent(event);
}

// Puts a newly chosen picture in the place of the clicked one. Cancelling, or choosing something
// that is not an existing file, leaves the gallery unchanged.
void CGalleryListCtrl::ReplaceContextImage()
{
    const int row = m_nContextRow;
    CGalleryImage* old = GetRowImage(row);
    if (!old || !m_pGallery)
        return;
    PictureImportDlg dialog(true, CString(), CString(), OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, true,
                            PictureImportDlg::HideEmbed | PictureImportDlg::HideResolution |
                                PictureImportDlg::HideRaster,
                            CString(u"Photo Gallery Import Type"));
    dialog.SetSelectedFilter(int(dialog.GetFilters().size()) - 1);
    if (const CString folder = GalleryListText::GetImportFolder(); !folder.IsEmpty())
        dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK || dialog.GetResults().empty())
        return;
    const CString path = dialog.GetResults().front();
    const QFileInfo file(path.ToQString());
    if (!file.isFile())
        return;
    GalleryListText::SetImportFolder(CString(file.absolutePath()));
    CommitEditors();
    // Read before the old image goes. Replacing position 4 of 10: the others close up to 1 to 9,
    // the new picture joins as 10 and moves to 4, and the former 4 to 9 become 5 to 10 again.
    const int position = old->GetPosition();
    m_pGallery->MoveImages({old}, kPastTheEnd, false);
    RemoveRows({row});
    // The new picture joins at the end and moves into the old one's place,
    // so that the images after it keep their positions.
    CGalleryImage* image =
        m_pGallery->AddImage(std::make_unique<CGalleryImage>(m_pGallery, path, m_nImageRows + 1, row), false);
    AddRow(path, image);
    m_pGallery->MoveImages({image}, position, true);
    // The move shifted the positions of other images too, so all rows are filled again before the
    // sort puts the new one in its place.
    for (int r = 0; r < m_nImageRows; ++r)
        FillRow(r);
    UpdateTickCount(true);
    RenumberPositions();
    SortByColumn(ColPosition, true);
    if (m_pPage)
        m_pPage->NotifyEditor();
}
