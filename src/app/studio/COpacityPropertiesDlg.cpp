/*
 * Runs a dockable grid of transparency swatches and turns clicks, drags and menu commands on them
 * into notifications or changes to the application's shared tables. Refill lays the current
 * category out as cells, and NumberOfCell and TransparencyOfCell lead from a cell back to its
 * table entry, so these must agree on the order. OnGridNotify hands the resulting transparency to
 * the main frame's command routing, while OnCommand gathers the commands of buttons and menus.
 * m_nPending carries the cell a menu command acts on, so it has to be set before adding, editing
 * or deleting. The grid is filled on view activation and emptied on deactivation.
 */
#include "app/studio/COpacityPropertiesDlg.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/WaitCursor.h"
#include "commands/SelectionAttributes.h"
#include "dialogs/ObjectFill.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DNProgress.h"
#include "document/DornelDoc.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/swatches/CDroppingFill.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFillCellNone.h"
#include "platform/ui/grids/CGridTransCell.h"
#include "platform/ui/CView.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"
#include "ui/AppFillTableBitmap.h"
#include "ui/LayoutHelper.h"

IMPLEMENT_DYNCREATE(COpacityPropertiesDlg, DNDockDialogSwatches)

using VorelUiGdi::CGridCtrl;
using VorelUiGdi::FlexiDlgButton;

namespace {

// Hints OnHint reacts to: the first three re-mark the grid from the selection, the others rebuild
// it. This panel also sends kHintTransAdded and kHintTransRemoved itself through the document.
enum : int
{
    kHintSelection = 3,
    kHintObjects = 7,
    kHintSelectionChanged = 16,
    kHintTransAdded = 30,
    kHintTransRemoved = 31,
    kHintTransReplaced = 33,
    kHintPictures = 70,
};

enum : UINT
{
    IDS_SOLID = 1392,
    IDS_GRADIENT = 1385,
    IDS_BITMAP = 1376,
    IDS_ADD = 2852,
    IDS_DELETE = 2853,
    IDS_EDIT = 2854,
    IDS_IMPORT_PICTURE = 3417,
    IDS_IMPORTING_PICTURES = 2480,
};

constexpr int kMargin = 4;
constexpr int kButtonSize = 24;
constexpr int kMenuButtonWidth = 36;
constexpr int kButtonGap = 2;
// Picture cells are not fitted smaller than this, whatever size is stored for their category.
constexpr int kMinimumBitmapSize = 32;
// Cell size used when the stored one is zero or negative.
constexpr int kNoCategorySize = 16;
// Gallery transparencies are kept on this box.
constexpr CRect kReferenceBox(0, 0, 1000, 1000);

// What sets one category apart: its button, its two settings keys and its starting cell size.
// menuPart gives the button a second part that opens the folder menu.
struct CategoryRow
{
    UINT id;
    int image;
    UINT tooltip;
    bool menuPart;
    const char16_t* sizeKey;
    const char16_t* listKey;
    int defaultSize;
};
// The rows must stand in the order of the Category values, because the buttons, m_sizes and the
// click handlers all use the row index as the category.
constexpr CategoryRow kCategories[] = {
    {COpacityPropertiesDlg::IDC_SOLID, 0, IDS_SOLID, false, u"OpacitySolidSize", u"OpacitySolidList", 19},
    {COpacityPropertiesDlg::IDC_GRADIENT, 4, IDS_GRADIENT, false, u"OpacityGradientSize", u"OpacityGradientList",
     19},
    {COpacityPropertiesDlg::IDC_BITMAP, 6, IDS_BITMAP, true, u"OpacityBitmapSize", u"OpacityBitmapList", 32},
};

// The gradient editor edits linear gradients only: another kind would come
// back as a linear one.
bool IsEditableGradient(const VorelGDI::CFill& fill)
{
    return fill.GetKind() == VorelGDI::CFill::Kind::TransparencyLinear;
}

// A picture of the gallery shown as the transparency it makes.
VorelGDI::CTransparencyBitmap* TransparencyOfThumbnail(const VorelGDI::CFill* entry)
{
    // The cast also yields null for a null entry, so a missing picture and one of another kind end
    // the same way.
    const auto* picture = dynamic_cast<const VorelGDI::CFillBitmap*>(entry);
    if (!picture)
        return nullptr;
    auto* transparency = new VorelGDI::CTransparencyBitmap;
    // Assigns through the base class, so the picture's data is taken over while the object stays a
    // transparency. The caller owns the result.
    static_cast<VorelGDI::CFillBitmap&>(*transparency) = *picture;
    return transparency;
}

} // namespace

COpacityPropertiesDlg::COpacityPropertiesDlg() : DNDockDialogSwatches(IDD)
{
    setObjectName(QStringLiteral("COpacityPropertiesDlg"));
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        m_sizes[i] = {kCategories[i].defaultSize, false};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const CategoryRow& row = kCategories[i];
        auto* button =
            new FlexiDlgButton(row.menuPart ? FlexiDlgButton::StyleMenuPart : FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), row.id);
        button->SetVCImage(GetButtonStrip(), row.image);
        button->SetTooltips(row.tooltip);
        button->setText(DialogText(row.tooltip).left(1));
        // The index is captured by value and serves as the category. WasMenuPressed is asked at
        // click time, so that one handler covers both parts of the Bitmap button.
        connect(button, &QAbstractButton::clicked, this,
                [this, i, button] { ChooseCategory(int(i), button->WasMenuPressed()); });
        m_buttons[i] = button;
    }
    m_pGrid = new CGridCtrl(this);
    m_pGrid->Create(this, QRect(), IDC_GRID, CGridCtrl::GS_DRAG | CGridCtrl::GS_CLIENTEDGE);
    m_pGrid->SetDecoration(0, GetButtonImage(24));
    m_pGrid->SetDecoration(1, GetButtonImage(25));
    m_pGrid->SetNotifyHandler(
        [this](CGridCtrl&, const CGridCtrl::Notify& notify) { return OnGridNotify(notify.code, notify.index); });
    AppFillTableBitmap& pictures = GetAppFillTableBitmap();
    // Keeps m_strFolder in step with m_nFolder, which starts at 0. With no folders the name stays
    // empty.
    if (pictures.GetCategoryCount() > 0)
        m_strFolder = pictures.GetCategoryName(0);
    // Comes after the default sizes are set, since ReadCellSize is handed those same entries.
    ReadSettings();
}

// The sizes go to the settings here and nowhere else in the class. The notify handler captures
// this, so it is taken off before the grid is emptied: no notification can then reach a panel that
// is being destroyed.
COpacityPropertiesDlg::~COpacityPropertiesDlg()
{
    WriteSettings();
    m_pGrid->SetNotifyHandler({});
    m_pGrid->RemoveAll();
}

// ChooseCategory presses the button and fills the grid, but the cells are removed again right
// away. They come back with OnViewActivate, and until then the children stay disabled.
BOOL COpacityPropertiesDlg::OnInitDialog()
{
    ChooseCategory(kSolid);
    m_pGrid->RemoveAll();
    RepositionControls();
    if (!m_bViewActive)
        EnableAllChildren(false);
    return TRUE;
}

void COpacityPropertiesDlg::ReadSettings()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        ReadCellSize(m_sizes[i], kCategories[i].sizeKey, kCategories[i].listKey);
}

void COpacityPropertiesDlg::WriteSettings()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i)
        WriteCellSize(m_sizes[i], kCategories[i].sizeKey, kCategories[i].listKey);
}

// Null without an active view, and also when the view's document is not a DornelDoc.
DornelDoc* COpacityPropertiesDlg::GetViewDocument() const
{
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

// The null for Bitmap is relied upon: EditSwatch stops on it, and Refill and DeleteSwatch deal
// with pictures before asking for a table.
FillTable* COpacityPropertiesDlg::GetCategoryTable() const
{
    switch (m_nCategory) {
    case kSolid:
        return &GetAppTransTableSolid();
    case kGradient:
        return &GetAppTransTableGradient();
    default:
        return nullptr;
    }
}

// Solid has no cell for the empty transparency, so its numbers are shifted by one. Cell 0 is
// number 1 in Solid but number 0 in Gradient and Bitmap; cell 3 is number 4 in Solid and number 3
// in the others. The table index is the number less one.
int COpacityPropertiesDlg::NumberOfCell(int cell) const
{
    return m_nCategory == kSolid ? cell + 1 : cell;
}

// QRect::right() and bottom() are the last pixel inside, hence each + 1. With the area at 0,0 the
// buttons start at x = 4, 30 and 56, and the first row ends at y = 27, so the grid begins at 27 +
// 1 + 4 = 32. In an area 300 high the grid gets 300 - 4 - 32 = 264. The std::max calls keep a very
// small panel from producing negative sizes.
void COpacityPropertiesDlg::RepositionControls()
{
    const QRect area = rect();
    const int top = area.top() + kMargin;
    QRect place(area.left() + kMargin, top, kButtonSize, kButtonSize);
    m_buttons[kSolid]->setGeometry(place);
    place.moveLeft(place.right() + 1 + kButtonGap);
    m_buttons[kGradient]->setGeometry(place);
    place = QRect(place.right() + 1 + kButtonGap, top, kMenuButtonWidth, kButtonSize);
    m_buttons[kBitmap]->setGeometry(place);
    const int gridTop = place.bottom() + 1 + kMargin;
    m_pGrid->setGeometry(area.left() + kMargin, gridTop, std::max(0, area.width() - 2 * kMargin),
                         std::max(0, area.bottom() + 1 - kMargin - gridTop));
    FitCells();
}

// Works out the shown size without touching the stored one. A Bitmap category stored at 16 for the
// list view is shown at 32, yet IsSwatchSize still reports 16; a Solid category at 19 is shown at
// 19.
void COpacityPropertiesDlg::FitCells()
{
    const CategorySize& size = m_sizes[std::size_t(m_nCategory)];
    m_pGrid->SetStyle(CGridCtrl::GS_LIST, size.list ? CGridCtrl::GS_LIST : 0);
    int cells = size.size;
    if (m_nCategory == kBitmap)
        cells = std::max(cells, kMinimumBitmapSize);
    m_nShownSize = cells > 0 ? cells : kNoCategorySize;
    FitGridCells(m_pGrid, m_nShownSize, true);
}

QMenu* COpacityPropertiesDlg::GetTabMenu()
{
    return BuildFillMenu();
}

void COpacityPropertiesDlg::RefreshColours()
{
    DNDockDialogSwatches::RefreshColours();
    if (m_pGrid)
        m_pGrid->OnSysColorChange();
}

// Goes by the stored number alone, not by the list flag. SetCategorySize is called with 19, 32 and
// 16, the last together with the list, so a different size from the settings matches none of the
// three.
bool COpacityPropertiesDlg::IsSwatchSize(int kind) const
{
    const int size = m_sizes[std::size_t(m_nCategory)].size;
    switch (kind) {
    case kSmallSwatches:
        return size == 19;
    case kLargeSwatches:
        return size == 32;
    case kListView:
        return size == 16;
    default:
        return false;
    }
}

// Cell 0 can be neither edited nor deleted, which matches the checks on m_nPending in EditSwatch
// and DeleteSwatch. Pictures have no editor here, so editing is off for them.
bool COpacityPropertiesDlg::IsSwatchCommandEnabled(UINT id) const
{
    const int current = m_pGrid->GetCurrentItem();
    switch (id) {
    case ID_NEW_SWATCH:
    case ID_SMALL_SWATCHES:
    case ID_LARGE_SWATCHES:
    case ID_LIST_VIEW:
        return true;
    case ID_EDIT_SWATCH:
        return current > 0 && m_nCategory != kBitmap;
    case ID_DELETE_SWATCH:
        return current > 0;
    default:
        return false;
    }
}

void COpacityPropertiesDlg::OnSwatchCommand(UINT id)
{
    OnCommand(id);
}

// Refill has to run before MarkSelection, which searches the cells now in the grid and would find
// nothing in an empty one.
void COpacityPropertiesDlg::OnViewActivate(CView* view)
{
    m_pView = view;
    m_bViewActive = true;
    EnableAllChildren(true);
    Refill();
    MarkSelection();
}

// Clearing m_bViewActive makes OnHint ignore hints until the next activation, so the grid stays
// empty. The category, folder and sizes are kept for that activation.
void COpacityPropertiesDlg::OnViewDeactivate(CView*)
{
    m_bViewActive = false;
    m_pView = nullptr;
    m_pGrid->RemoveAll();
    m_pGrid->Refresh(true);
    EnableAllChildren(false);
}

// One suitable object is enough, and an empty selection counts as suitable. Text is asked by its
// own test, other objects by whether they can have a fill. The const_cast is there just to call
// GetSelection.
bool COpacityPropertiesDlg::CanTakeTransparency() const
{
    Selection* selection = const_cast<COpacityPropertiesDlg*>(this)->GetSelection();
    if (!m_bViewActive || !selection)
        return false;
    if (selection->IsEmpty())
        return true;
    for (int i = 0; i < selection->GetCount(); ++i) {
        const DrawObject* object = selection->GetAt(i);
        if (const auto* text = dynamic_cast<const TextObject*>(object)) {
            if (text->CanHaveTransparency())
                return true;
        } else if (object->CanHaveFill()) {
            return true;
        }
    }
    return false;
}

void COpacityPropertiesDlg::OnHint(int hint, CObject*)
{
    if (!m_bViewActive)
        return;
    switch (hint) {
    case kHintSelection:
    case kHintObjects:
    case kHintSelectionChanged:
        if (CanTakeTransparency()) {
            EnableAllChildren(true);
            MarkSelection();
        } else {
            EnableAllChildren(false);
        }
        break;
    case kHintTransAdded:
    case kHintTransRemoved:
    case kHintTransReplaced:
    case kHintPictures:
        Refill();
        break;
    default:
        break;
    }
}

// Looks for the swatch equal to the transparency the selected objects share and selects it.
// Without a selection or a shared transparency, found stays -1 and the grid's selection is
// cleared.
void COpacityPropertiesDlg::MarkSelection()
{
    Selection* selection = GetSelection();
    const VorelGDI::CFill* common = selection ? SelectionAttributes(*selection).GetCommonTransparency() : nullptr;
    int found = -1;
    if (common) {
        // Equal ignoring where the transparency sits: both on the gallery's box.
        std::unique_ptr<VorelGDI::CFill> placed(common->Clone());
        placed->SetDefaultControls(kReferenceBox);
        for (int cell = 0; cell < m_pGrid->GetItemCount() && found < 0; ++cell) {
            const auto* swatch = dynamic_cast<const VorelUiGdi::CGridFillCell*>(m_pGrid->CellFromIndex(cell));
            const VorelGDI::CFill* shown = swatch ? swatch->GetFill() : nullptr;
            // A cell without a fill can match only the empty transparency.
            if (!shown) {
                if (common->IsNone())
                    found = cell;
                continue;
            }
            // SetDefaultControls changes the object, so it works on a copy and the swatch keeps
            // its own geometry.
            std::unique_ptr<VorelGDI::CFill> candidate(shown->Clone());
            candidate->SetDefaultControls(kReferenceBox);
            if (*candidate == *placed)
                found = cell;
        }
    }
    // While this is set, OnGridNotify ignores GN_SELCHANGE. Otherwise marking a swatch would count
    // as a click and apply the transparency to the selection again.
    m_bMarking = true;
    if (found >= 0)
        m_pGrid->SelectItem(found);
    else
        m_pGrid->ClearSelection();
    m_bMarking = false;
}

// Numbers outside the three categories are ignored. The grid is refilled before the menu opens, so
// the pictures of the current folder already show behind it. A choice goes through OnCommand to
// SelectFolder, which refills once more.
void COpacityPropertiesDlg::ChooseCategory(int category, bool menuPart)
{
    if (category < kSolid || category > kBitmap)
        return;
    m_nCategory = category;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetPressed(int(i) == category);
    Refill();
    if (category == kBitmap && menuPart) {
        // The menu must live until the chosen action's data has been read, as it owns its actions.
        std::unique_ptr<QMenu> menu(BuildFolderMenu());
        const FlexiDlgButton* button = m_buttons[kBitmap];
        if (menu && !menu->isEmpty())
            if (QAction* chosen = menu->exec(button->mapToGlobal(QPoint(button->width(), button->height()))))
                OnCommand(chosen->data().toUInt());
    }
}

// The command number carries the folder: folder 3 gets 1224 + 3 = 1227, and OnCommand subtracts
// 1224 again. The range up to 1324 has room for 101 folders, and further ones are left out.
QMenu* COpacityPropertiesDlg::BuildFolderMenu()
{
    auto* menu = new QMenu(this);
    AppFillTableBitmap& pictures = GetAppFillTableBitmap();
    for (int i = 0; i < pictures.GetCategoryCount() && ID_FOLDER_FIRST + UINT(i) <= ID_FOLDER_LAST; ++i) {
        // Qt takes a single & in a menu text as a shortcut mark, so it is doubled to be shown.
        QAction* action =
            menu->addAction(QString(pictures.GetCategoryName(i).ToQString()).replace(u'&', QStringLiteral("&&")));
        action->setData(ID_FOLDER_FIRST + UINT(i));
        action->setCheckable(true);
        action->setChecked(i == m_nFolder);
    }
    return menu;
}

// Number and name must change together: AddSwatch imports by the number, while LoadFolder goes by
// the name.
void COpacityPropertiesDlg::SelectFolder(int number)
{
    AppFillTableBitmap& pictures = GetAppFillTableBitmap();
    if (number < 0 || number >= pictures.GetCategoryCount())
        return;
    m_nFolder = number;
    m_strFolder = pictures.GetCategoryName(number);
    Refill();
}

// The order of the cells is what NumberOfCell counts on: the empty transparency first, except in
// Solid, then the entries in table order.
void COpacityPropertiesDlg::Refill()
{
    m_pGrid->RemoveAll();
    if (m_nCategory != kSolid) {
        const VorelGDI::CTransparencyNone none;
        m_pGrid->AddItem(new VorelUiGdi::CGridFillCellNone(m_pGrid, &none), false);
    }
    if (m_nCategory == kBitmap) {
        AppFillTableBitmap& pictures = GetAppFillTableBitmap();
        pictures.LoadFolder(m_strFolder, false);
        // A cell is added even when the entry gives no transparency, as skipping it would shift
        // the numbers of the cells after it. The transparency is freed at the end of each pass, so
        // a cell must not hold on to the pointer.
        for (int i = 0; i < pictures.GetCount(); ++i) {
            std::unique_ptr<VorelGDI::CTransparencyBitmap> shown(TransparencyOfThumbnail(pictures.GetFill(i)));
            m_pGrid->AddItem(new VorelUiGdi::CGridTransCell(m_pGrid, shown.get()), false);
        }
    } else if (FillTable* table = GetCategoryTable()) {
        for (int i = 0; i < table->GetCount(); ++i) {
            // Drawn as it lies on the gallery's box, as the cells draw on
            // the standard control rectangle.
            std::unique_ptr<VorelGDI::CFill> shown(table->GetFill(i)->Clone());
            shown->Transform(V2DLtGeneral(VorelGDI::CFill::GetDefaultControlRect(), kReferenceBox));
            m_pGrid->AddItem(new VorelUiGdi::CGridTransCell(m_pGrid, shown.get()), false);
        }
    }
    FitCells();
    m_pGrid->Refresh(true);
}

// Gives null for a cell outside the grid, for a number beyond the table's end, since the table may
// have shrunk since the last Refill, and for a picture without a document. In Gradient, cell 3 is
// number 3 and so entry 2; in Solid, cell 3 is number 4 and so entry 3.
std::unique_ptr<VorelGDI::CFill> COpacityPropertiesDlg::TransparencyOfCell(int cell)
{
    if (cell < 0 || cell >= m_pGrid->GetItemCount())
        return nullptr;
    const int number = NumberOfCell(cell);
    if (number == 0)
        return std::make_unique<VorelGDI::CTransparencyNone>();
    if (m_nCategory == kBitmap) {
        AppFillTableBitmap& pictures = GetAppFillTableBitmap();
        // The picture table is shared by the application, so the panel's own folder is loaded
        // before an index into it is used.
        pictures.LoadFolder(m_strFolder, false);
        DornelDoc* document = GetViewDocument();
        if (!document || number > pictures.GetCount())
            return nullptr;
        // The table's entry is a thumbnail; the transparency itself is loaded for the document. An
        // entry of another type gives null.
        const auto* thumbnail = dynamic_cast<const CFillBitmapThumbnail*>(pictures.GetFill(number - 1));
        return std::unique_ptr<VorelGDI::CFill>(
            thumbnail ? FillsCmdHelper::LoadBitmapTransparency(document, thumbnail, false) : nullptr);
    }
    FillTable* table = GetCategoryTable();
    if (!table || number > table->GetCount())
        return nullptr;
    return std::unique_ptr<VorelGDI::CFill>(table->GetFill(number - 1)->Clone());
}

// What data points to depends on the code: a CFill for kNotifyApply, a CDroppingFill for
// kNotifyDrop and kNotifyDragCursor. Without a main frame nothing is sent and *result is left as
// it was, so callers set it to 0 first.
void COpacityPropertiesDlg::SendToCommands(UINT code, void* data, long* result)
{
    CMainFrame* frame = DornelApp::Get() ? DornelApp::Get()->GetMainFrame() : nullptr;
    if (!frame)
        return;
    CmdNotifyInfo info;
    info.m_pData = data;
    frame->OnCmdMsg(IDD, int(code), &info);
    if (result)
        *result = info.m_lResult;
}

long COpacityPropertiesDlg::OnGridNotify(int code, int cell)
{
    switch (code) {
    case CGridCtrl::GN_SELCHANGE:
        if (!m_bMarking)
            OnCellClicked(cell);
        return 0;
    case CGridCtrl::GN_DRAGCURSOR: {
        // The cursor only asks whether something lies under the point: a
        // picture is not loaded for every move.
        std::unique_ptr<VorelGDI::CFill> shown;
        if (m_nCategory == kBitmap) {
            const auto* swatch = dynamic_cast<const VorelUiGdi::CGridFillCell*>(m_pGrid->CellFromIndex(cell));
            // The swatch's own fill stands in for the picture here; the drop below loads the real
            // one.
            if (swatch && swatch->GetFill())
                shown.reset(swatch->GetFill()->Clone());
        } else {
            shown = TransparencyOfCell(cell);
        }
        Kernel::CPtr<CDroppingFill> dropping(new CDroppingFill(shown.get(), m_pGrid));
        long result = 0;
        SendToCommands(kNotifyDragCursor, dropping.get(), &result);
        return result;
    }
    case CGridCtrl::GN_DROP: {
        std::unique_ptr<VorelGDI::CFill> transparency = TransparencyOfCell(cell);
        if (!transparency)
            return 0;
        // Declared after the transparency it points to, so it is released first.
        Kernel::CPtr<CDroppingFill> dropping(new CDroppingFill(transparency.get(), m_pGrid));
        long result = 0;
        SendToCommands(kNotifyDrop, dropping.get(), &result);
        return result;
    }
    default:
        return 0;
    }
}

// The cell is remembered for later menu commands even if it yields no transparency. The focus goes
// to the view before the notification is sent.
void COpacityPropertiesDlg::OnCellClicked(int cell)
{
    m_nPending = cell;
    std::unique_ptr<VorelGDI::CFill> transparency = TransparencyOfCell(cell);
    if (m_pView && m_pView->GetWidget())
        m_pView->GetWidget()->setFocus(Qt::OtherFocusReason);
    // The transparency is freed on return, so a receiver that wants to keep it needs its own copy.
    if (transparency)
        SendToCommands(kNotifyApply, transparency.get());
}

// Changes the current category alone; the others keep their sizes. Refill then fits the cells to
// the new size.
void COpacityPropertiesDlg::SetCategorySize(int size, bool list)
{
    m_sizes[std::size_t(m_nCategory)] = {size, list};
    Refill();
}

QMenu* COpacityPropertiesDlg::BuildContextMenu(int cell)
{
    if (!m_bViewActive || cell < 0)
        return nullptr;
    // The cell under the pointer need not be the selected one, so it is stored for the command
    // that follows.
    m_nPending = cell;
    auto* menu = new QMenu(this);
    menu->addAction(DialogText(IDS_ADD))->setData(ID_ADD);
    QAction* edit = menu->addAction(DialogText(IDS_EDIT));
    edit->setData(ID_EDIT);
    edit->setEnabled(m_nCategory != kBitmap);
    menu->addAction(DialogText(IDS_DELETE))->setData(ID_DELETE);
    return menu;
}

void COpacityPropertiesDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The hit test works in the grid viewport's coordinates. Where it finds no cell, the negative
    // index makes BuildContextMenu return null and no menu opens.
    const QPoint inGrid = m_pGrid->viewport()->mapFromGlobal(event->globalPos());
    std::unique_ptr<QMenu> menu(BuildContextMenu(m_pGrid->HitTest(inGrid)));
    if (!menu)
        return;
    if (QAction* chosen = menu->exec(event->globalPos()))
        OnCommand(chosen->data().toUInt());
}

// The _SWATCH commands and the size commands first take the grid's current cell as the pending
// one. ID_ADD, ID_EDIT and ID_DELETE come from the context menu and must leave m_nPending alone,
// as BuildContextMenu has already set it. The folder range overlaps none of the other numbers.
void COpacityPropertiesDlg::OnCommand(UINT id)
{
    if (id >= ID_FOLDER_FIRST && id <= ID_FOLDER_LAST) {
        SelectFolder(int(id - ID_FOLDER_FIRST));
        return;
    }
    switch (id) {
    case ID_SMALL_SWATCHES:
        m_nPending = m_pGrid->GetCurrentItem();
        SetCategorySize(19, false);
        break;
    case ID_LARGE_SWATCHES:
        m_nPending = m_pGrid->GetCurrentItem();
        SetCategorySize(32, false);
        break;
    case ID_LIST_VIEW:
        m_nPending = m_pGrid->GetCurrentItem();
        SetCategorySize(16, true);
        break;
    case ID_NEW_SWATCH:
        m_nPending = m_pGrid->GetCurrentItem();
        [[fallthrough]];
    case ID_ADD:
        AddSwatch();
        break;
    case ID_EDIT_SWATCH:
        m_nPending = m_pGrid->GetCurrentItem();
        [[fallthrough]];
    case ID_EDIT:
        EditSwatch();
        break;
    case ID_DELETE_SWATCH:
        m_nPending = m_pGrid->GetCurrentItem();
        [[fallthrough]];
    case ID_DELETE:
        DeleteSwatch();
        break;
    case IDC_SOLID:
        ChooseCategory(kSolid);
        break;
    case IDC_GRADIENT:
        ChooseCategory(kGradient);
        break;
    case IDC_BITMAP:
        ChooseCategory(kBitmap);
        break;
    default:
        break;
    }
}

// Pictures are imported from files and need no document, which is there just to pass the hint on.
// A new gradient starts as a copy of an existing one and is added when the editor is confirmed.
void COpacityPropertiesDlg::AddSwatch()
{
    DornelDoc* document = GetViewDocument();
    if (m_nCategory == kBitmap) {
        PictureImportDlg dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT,
                                true, 0, CString(u"Picture Import Type"));
        dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
        if (dialog.DoModal() != IDOK)
            return;
        WaitCursor wait;
        const std::vector<CString>& files = dialog.GetResults();
        DNProgress progress;
        progress.SetStatusBar(LoadResString(IDS_IMPORTING_PICTURES));
        progress.SetRange(0, int(files.size()), 1);
        progress.Start();
        // Read once, after the dialog has closed, so that one state holds for the whole import
        // even if the key is released meanwhile.
        const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        AppFillTableBitmap& pictures = GetAppFillTableBitmap();
        for (const CString& file : files) {
            // The first picture the table refuses ends the import.
            if (!pictures.AddFill(file, shift, m_nFolder))
                break;
            progress.Step();
        }
        progress.Finish();
        if (document)
            document->UpdateAllViews(nullptr, kHintTransAdded, nullptr);
        // Shows the new pictures even when there is no document to send the hint. Those added
        // before a refusal stay in the table.
        Refill();
        return;
    }
    FillTable* table = GetCategoryTable();
    if (!document || !m_pView || !table)
        return;
    // With no pending cell the start is cell 1, which in Gradient is table entry 0. Cell 0 there
    // is the empty transparency, which is not a linear gradient, so nothing would be added from
    // it.
    const int cell = m_nPending < 0 ? 1 : m_nPending;
    std::unique_ptr<VorelGDI::CFill> start = TransparencyOfCell(cell);
    // Only gradients have their editor; the flat transparency's dialog
    // comes with the property dialogs.
    if (!start || !IsEditableGradient(*start))
        return;
    ObjectFill editor(document, this);
    editor.SetFill(start.get(), kReferenceBox, 1, 0, 1);
    if (editor.DoModal() != IDOK || !editor.GetFill())
        return;
    std::unique_ptr<VorelGDI::CFill> edited(editor.GetFill()->Clone());
    // The editor returns the gradient as it lies in its preview rectangle; this moves it to the
    // box the gallery's entries are kept on.
    edited->Transform(V2DLtGeneral(kReferenceBox, editor.GetPreviewRect()));
    table->Add(*edited);
}

void COpacityPropertiesDlg::EditSwatch()
{
    DornelDoc* document = GetViewDocument();
    FillTable* table = GetCategoryTable();
    if (m_nPending <= 0 || !document || !m_pView || !table)
        return;
    // This copy has two uses: it fills the editor, and it finds the entry again afterwards. An
    // index remembered from before the dialog could point to another entry if the table changed
    // meanwhile.
    std::unique_ptr<VorelGDI::CFill> current = TransparencyOfCell(m_nPending);
    if (!current || !IsEditableGradient(*current))
        return;
    ObjectFill editor(document, this);
    editor.SetFill(current.get(), kReferenceBox, 1, 1, 0);
    if (editor.DoModal() != IDOK || !editor.GetFill())
        return;
    std::unique_ptr<VorelGDI::CFill> edited(editor.GetFill()->Clone());
    edited->Transform(V2DLtGeneral(kReferenceBox, editor.GetPreviewRect()));
    // The entry may have gone while the editor was open.
    if (const int index = table->Find(*current); index >= 0)
        table->ReplaceAt(index, *edited);
}

// Cell 0 is refused in every category. For cell 3, Gradient removes entry 2 and Solid entry 3.
// When a picture is refused, the grid and m_nPending stay as they were.
void COpacityPropertiesDlg::DeleteSwatch()
{
    if (m_nPending <= 0 || m_nPending >= m_pGrid->GetItemCount())
        return;
    const int number = NumberOfCell(m_nPending);
    if (m_nCategory == kBitmap) {
        AppFillTableBitmap& pictures = GetAppFillTableBitmap();
        pictures.LoadFolder(m_strFolder, false);
        // The program's own pictures are refused with the table's message.
        if (pictures.DeleteFill(number - 1) != 0)
            return;
    } else if (FillTable* table = GetCategoryTable(); table && number <= table->GetCount()) {
        table->RemoveAt(number - 1);
    } else {
        return;
    }
    // The cells after the deleted one move up, so the old number would now mean another swatch. A
    // second delete does nothing until a cell is chosen again.
    m_nPending = -1;
    // With a document, the refill is left to the hint, which OnHint answers with Refill; without
    // one it is done directly.
    if (DornelDoc* document = GetViewDocument())
        document->UpdateAllViews(nullptr, kHintTransRemoved, nullptr);
    else
        Refill();
}
