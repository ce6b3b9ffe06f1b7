/*
 * Fills a dock panel with the style categories of the active view's document and shows the chosen
 * category's styles, and those of its sub-categories, as cells in a sectioned grid. The combo box
 * is filled first, then ChooseCategory picks a row and OnCategorySelected rebuilds the grid from
 * it. m_strCurrent keeps the chosen category's id as text: it carries the choice from one view to
 * the next and stops a rebuild when nothing changed. m_sectionChains runs parallel to the grid's
 * sections and tells which category path a cell came from. Clicks, menus and drops arrive through
 * OnGridNotify; changes go out as commands in a CmdTransaction, and the hints in kRefillHints list
 * and draw the panel again.
 */
#include "ui/panels/CStylesPropertiesDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPaintEvent>

#include "commands/CmdTransaction.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "commands/styles/ObjectStyleSheetCmd.h"
#include "document/HintManager.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/visitors/ObjectStyleVisitor.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/CView.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/ConfirmDeleteDlg.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/DockTabManager.h"
#include "ui/panels/ObStyleAttsEditDlg.h"
#include "ui/panels/ObjectStyleCatNameDlg.h"
#include "ui/panels/ObjectStyleCell.h"

IMPLEMENT_DYNCREATE(CStylesPropertiesDlg, DNDockDialogBase)

namespace {

constexpr int kMargin = 4;
// Height allowed for the opened category list, not for the panel's layout: OnInitDialog divides it
// by the font height to get the number of visible rows.
constexpr int kListHeight = 150;
constexpr int kCellSize = 66;
constexpr int kCellStyle = 3;
// Compared with the height of the whole panel, not of the grid: at 10 pixels or less the grid
// keeps the geometry it had.
constexpr int kSmallestGrid = 10;
constexpr const char16_t* kSettings = u"Settings";
constexpr const char16_t* kLastCategory = u"StylesLastCat";
constexpr const char16_t* kConfirmDelete = u"ObjectStyleConfirmDel";
constexpr const char16_t* kConfirmCategoryDelete = u"ObjectStyleCatConfirmDel";

// The hints after which the categories are listed again: 42 too, which a
// hidden (deleted) application style sends, else its cell would stay.
constexpr int kRefillHints[] = {15, 40, 41, 42, 43, 44, 45, 54};

int GetSetting(const char16_t* key)
{
    // Starts at 1, so without an attributes manager a delete is still confirmed.
    int value = 1;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}

void SetSetting(const char16_t* key, int value)
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

VCRegistry* UserRegistry()
{
    // The result can be null, so callers test it before they read or write the last category.
    VCAppRegistry* registry = VCAppRegistry::Instance();
    return registry ? registry->GetRegistry(0) : nullptr;
}

// Asks before a delete when the setting says so, and stores the box back.
bool ConfirmDelete(const char16_t* setting, const CString& name, QWidget* parent)
{
    if (GetSetting(setting) == 0)
        return true;
    ConfirmDeleteDlg ask(name, parent);
    const bool ok = ask.DoModal() == IDOK;
    // Stored whichever button closed the dialog: clearing the box and then cancelling keeps the
    // item but still turns the question off for the next delete.
    SetSetting(setting, ask.GetConfirm() ? 1 : 0);
    return ok;
}

} // namespace

CStylesPropertiesDlg::CStylesPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CStylesPropertiesDlg"));
    // Read before a view exists. The id is merely remembered here; ChooseCategory looks it up once
    // a document's categories are listed.
    if (VCRegistry* user = UserRegistry())
        m_strCurrent = user->GetString(CString(kSettings), CString(kLastCategory)).ToQString();
}

CStylesPropertiesDlg::~CStylesPropertiesDlg()
{
    // An empty id is not written, so a panel that never filled its grid leaves the category stored
    // earlier in place.
    if (!m_strCurrent.isEmpty())
        if (VCRegistry* user = UserRegistry())
            user->Set(CString(kSettings), CString(kLastCategory), CString(m_strCurrent));
    if (m_pGrid) {
        // The handler captures this panel, so it is taken off before the cells go; otherwise a
        // notification sent while the grid empties would reach an object under destruction.
        m_pGrid->SetNotifyHandler({});
        m_pGrid->RemoveAll();
    }
    ObjectStyleCell::ReleaseScratchDocument();
}

BOOL CStylesPropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    m_pCategories = new QComboBox(this);
    m_pCategories->setObjectName(QString::number(IDC_CATEGORIES));
    m_pCategories->setEditable(false);
    // The max keeps a font height of 0 from dividing by zero. With a font 15 pixels high the list
    // shows 150 / 15 = 10 rows before it scrolls.
    m_pCategories->setMaxVisibleItems(kListHeight / std::max(1, m_pCategories->fontMetrics().height()));
    connect(m_pCategories, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        // Code that changes the combo box sets m_bFilling first, so this reacts to the user's
        // choice and not to each step of a refill.
        if (!m_bFilling)
            OnCategorySelected();
    });
    m_pGrid = new VorelUiGdi::CGridCategoryCtrl(this);
    m_pGrid->Create(this, QRect(), IDC_GRID);
    m_pGrid->SetCellSize(kCellSize, kCellSize);
    m_pGrid->SetCellStyle(kCellStyle);
    m_pGrid->SetNotifyHandler(
        [this](VorelUiGdi::CGridCategoryCtrl&, const VorelUiGdi::CGridCategoryCtrl::Notify& notify) {
            return OnGridNotify(notify.code, notify.section, notify.cell);
        });
    RepositionControls();
    return TRUE;
}

void CStylesPropertiesDlg::RepositionControls()
{
    // Layout can be asked for before OnInitDialog has made the controls.
    if (!m_pCategories || !m_pGrid)
        return;
    const int width = std::max(0, this->width() - 2 * kMargin);
    const int listHeight = m_pCategories->sizeHint().height();
    m_pCategories->setGeometry(kMargin, kMargin, width, listHeight);
    const int top = kMargin + listHeight + kMargin;
    // For a panel 200 by 400 with a list 24 high, the list is 192 wide at (4, 4), the grid starts
    // at 4 + 24 + 4 = 32 and is 400 - 32 - 4 = 364 high.
    const int gridHeight = height() - top - kMargin;
    if (height() > kSmallestGrid)
        m_pGrid->setGeometry(kMargin, top, width, std::max(0, gridHeight));
}

QMenu* CStylesPropertiesDlg::GetTabMenu()
{
    return DockMenus::NamedMenu(CString(u"DornelDockTabStyles"));
}

// ---- Following the view ----

DornelDoc* CStylesPropertiesDlg::GetViewDocument() const
{
    // Null both without a view and when the view's document is of another type; the commands below
    // treat the two alike and do nothing.
    return m_pView ? dynamic_cast<DornelDoc*>(m_pView->GetDocument()) : nullptr;
}

ObStyleSheet* CStylesPropertiesDlg::GetDocumentSheet() const
{
    return ObjectStyleHelper::GetDocumentSheet(GetViewDocument());
}

bool CStylesPropertiesDlg::HasSelection() const
{
    Selection* selection = const_cast<CStylesPropertiesDlg*>(this)->GetSelection();
    return selection && selection->GetCount() > 0;
}

void CStylesPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // Activating the view already followed changes nothing, so the grid and its selection stay as
    // they are.
    if (!view || view == m_pView || !m_pCategories)
        return;
    m_pView = view;
    // A hidden panel lists the categories now but puts off the costly part: while m_bFilled is
    // false OnCategorySelected returns at once, and paintEvent fills the grid later.
    m_bFilled = isVisible();
    FillCategoryList();
    ChooseCategory();
}

void CStylesPropertiesDlg::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    if (!m_pCategories)
        return;
    // Clearing a combo box signals index -1; the flag keeps that from running OnCategorySelected
    // in the middle of this teardown. m_strCurrent is left alone, so the next view opens on the
    // same category if it has it.
    m_bFilling = true;
    m_pCategories->clear();
    m_bFilling = false;
    // This pointer refers to a cell of the grid, so it is dropped before the cells are removed.
    // The same pairing is kept wherever the grid is emptied for a new view or category.
    m_pMenuCell = nullptr;
    m_pGrid->RemoveAll();
    m_sectionChains.clear();
    m_pView = nullptr;
}

void CStylesPropertiesDlg::OnHint(int hint, CObject*)
{
    if (!m_pCategories || !m_pView || std::find(std::begin(kRefillHints), std::end(kRefillHints), hint) ==
                                            std::end(kRefillHints))
        return;
    // The grid is rebuilt even if the category stays the same, because ChooseCategory empties
    // m_strCurrent. Cell pointers taken before a hint must therefore not be used after it.
    FillCategoryList();
    ChooseCategory();
    m_pGrid->viewport()->update();
}

void CStylesPropertiesDlg::paintEvent(QPaintEvent* event)
{
    DNDockDialogBase::paintEvent(event);
    if (m_bFilled || !GetViewDocument())
        return;
    // A panel hidden when the view came fills its grid when first shown.
    m_bFilled = true;
    // This is the state ChooseCategory leaves behind in a hidden panel: a row is chosen but
    // m_strCurrent is empty, since OnCategorySelected returned early. The chosen row then just
    // needs its grid; otherwise the row is chosen anew.
    if (m_pCategories->currentIndex() >= 0 && m_strCurrent.isEmpty())
        OnCategorySelected();
    else
        ChooseCategory();
}

// ---- The categories ----

void CStylesPropertiesDlg::FillCategoryList()
{
    m_bFilling = true;
    m_pCategories->clear();
    // Each item carries its category id as text, in the same form as m_strCurrent. Both findData
    // in ChooseCategory and CurrentCategoryId rely on that.
    for (const Category& category : ListCategories(GetDocumentSheet()))
        m_pCategories->addItem(category.name.ToQString(), category.id.AsString().ToQString());
    m_bFilling = false;
}

void CStylesPropertiesDlg::ChooseCategory()
{
    // With no category listed the remembered one stays for the next site.
    if (m_pCategories->count() == 0) {
        // With no current row this empties the grid and returns before it touches m_strCurrent.
        OnCategorySelected();
        return;
    }
    // A remembered category found in row 3 gives index 3; one this document does not list falls
    // back to the first row.
    int index = 0;
    if (!m_strCurrent.isEmpty()) {
        const int found = m_pCategories->findData(m_strCurrent);
        if (found >= 0)
            index = found;
    }
    // Emptied, so that choosing the same category fills the grid again.
    m_strCurrent.clear();
    // The signal is held back and OnCategorySelected called directly, because setCurrentIndex
    // signals nothing when the row is already current, and the grid would then not be refilled.
    m_bFilling = true;
    m_pCategories->setCurrentIndex(index);
    m_bFilling = false;
    OnCategorySelected();
}

VCCryptoID CStylesPropertiesDlg::CurrentCategoryId() const
{
    // Stays a default id when no row is chosen; callers test the id as a condition to tell the two
    // apart.
    VCCryptoID id;
    if (m_pCategories && m_pCategories->currentIndex() >= 0)
        id.FromString(CString(m_pCategories->currentData().toString()));
    return id;
}

void CStylesPropertiesDlg::OnCategorySelected()
{
    if (!m_bFilled || !m_pCategories)
        return;
    const int index = m_pCategories->currentIndex();
    if (index < 0) {
        m_pMenuCell = nullptr;
        m_pGrid->RemoveAll();
        m_sectionChains.clear();
        return;
    }
    const QString text = m_pCategories->itemData(index).toString();
    // Choosing the shown category again costs nothing. Code that needs a rebuild must clear
    // m_strCurrent first, as ChooseCategory does.
    if (text == m_strCurrent)
        return;
    // Override cursors stack, so this call and the restore at the end must stay paired: do not add
    // a return between them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_strCurrent = text;
    m_pMenuCell = nullptr;
    m_pGrid->RemoveAll();
    m_sectionChains.clear();
    const QVector<VCCryptoID> chain = GetCurrentCategoryChain();
    // The category's own styles come first, then one section for each sub-category. Category A
    // with sub-categories B and C gives the sections A, B and C with the chains [A], [A, B] and
    // [A, C].
    AddSection(m_pCategories->itemText(index), chain);
    for (const Category& sub : ListSubCategories(GetDocumentSheet(), chain)) {
        QVector<VCCryptoID> subChain = chain;
        subChain.append(sub.id);
        AddSection(sub.name.ToQString(), subChain);
    }
    QApplication::restoreOverrideCursor();
}

void CStylesPropertiesDlg::AddSection(const QString& name, const QVector<VCCryptoID>& chain)
{
    const int section = m_pGrid->AddSection(name);
    m_pGrid->SetSectionState(section, VorelUiGdi::CGridCategoryCtrl::kExpanded);
    m_pGrid->SetSectionStyle(section, kCellStyle);
    // Appended in step with the grid's sections, so that a section's index also finds its chain.
    // The two must be cleared together, or a style would be imported under the wrong category.
    m_sectionChains.append(chain);
    for (const ObStyleSheetMerge::StyleEntry& entry : ListStyles(GetDocumentSheet(), chain))
        if (entry.style)
            m_pGrid->AddCell(section, new ObjectStyleCell(entry.sheet, entry.style.get()));
}

QVector<VCCryptoID> CStylesPropertiesDlg::GetCurrentCategoryChain() const
{
    QVector<VCCryptoID> chain;
    const VCCryptoID id = CurrentCategoryId();
    // The chain runs from the top category down to the chosen one. It stays empty when nothing is
    // chosen, which callers take as having no category to work on.
    if (id)
        GetCategoryChain(GetDocumentSheet(), id, chain);
    return chain;
}

ObStyleCategory* CStylesPropertiesDlg::CurrentCategoryAnywhere() const
{
    const QVector<VCCryptoID> chain = GetCurrentCategoryChain();
    if (chain.isEmpty())
        return nullptr;
    // The document's own category wins over the application's one with the same chain; the result
    // is null when neither sheet has it.
    if (ObStyleSheet* own = GetDocumentSheet())
        if (ObStyleCategory* category = own->FindCategory(chain))
            return category;
    ObStyleSheet* application = ObStyleSheet::GetApplicationSheet();
    return application ? application->FindCategory(chain) : nullptr;
}

// ---- The cells ----

ObjectStyleCell* CStylesPropertiesDlg::CellAt(int section, int index) const
{
    return m_pGrid ? dynamic_cast<ObjectStyleCell*>(m_pGrid->GetCell(section, index)) : nullptr;
}

// Matches by style id rather than by pointer, so a cell that shows an application style is also
// found for the document's copy, which has the same id. The indices are written only on a match,
// and either pointer may be null.
ObjectStyleCell* CStylesPropertiesDlg::FindCell(const VCCryptoID& style, int* section, int* index) const
{
    for (int s = 0; m_pGrid && s < m_pGrid->GetSectionCount(); ++s)
        for (int i = 0; i < m_pGrid->GetCellCount(s); ++i)
            if (ObjectStyleCell* cell = CellAt(s, i); cell && cell->GetStyle() && cell->GetStyle()->GetId() == style) {
                if (section)
                    *section = s;
                if (index)
                    *index = i;
                return cell;
            }
    return nullptr;
}

bool CStylesPropertiesDlg::LocateStyle(const ObStyle& style, bool switchCategory)
{
    if (!m_pCategories)
        return false;
    // The search below looks at cells, so a panel that was not yet painted must fill its grid
    // first.
    if (!m_bFilled && GetViewDocument()) {
        m_bFilled = true;
        ChooseCategory();
    }
    int section = -1;
    int index = -1;
    if (FindCell(style.GetId(), &section, &index)) {
        m_pGrid->SelectCell(section, index);
        return true;
    }
    if (!switchCategory)
        return false;
    QVector<VCCryptoID> path;
    ObStyleSheet* own = GetDocumentSheet();
    ObStyleSheet* application = ObStyleSheet::GetApplicationSheet();
    // The document's sheet is asked first, the application's only if the style is not there. The
    // path starts at the top category, which is what the combo box lists: for [A, B] the panel
    // switches to A and looks for the cell in its sections.
    if (!(own && own->GetStylePath(style.GetId(), path)) &&
        !(application && application->GetStylePath(style.GetId(), path)))
        return false;
    if (path.isEmpty() || m_pCategories->findData(path.front().AsString().ToQString()) < 0)
        return false;
    m_strCurrent = path.front().AsString().ToQString();
    ChooseCategory();
    // Failing here returns false although the panel has already switched to the other category.
    if (!FindCell(style.GetId(), &section, &index))
        return false;
    m_pGrid->SelectCell(section, index);
    return true;
}

// Gives the style that the document's objects may refer to: the cell's own if the document's sheet
// owns it, else the document's style with the same id, else a fresh import. Null means there is no
// sheet or style, or the cell is no longer in the grid, so its category path is unknown.
ObStyle* CStylesPropertiesDlg::ResolveForDocument(ObjectStyleCell& cell)
{
    ObStyleSheet* own = GetDocumentSheet();
    ObStyle* style = cell.GetStyle();
    if (!own || !style)
        return nullptr;
    if (cell.GetOwner() == own)
        return style;
    if (ObStyle* held = own->FindStyle(style->GetId()))
        return held;
    // An application style goes into the document's sheet, under the same
    // categories, so that the objects that take it keep it with the site.
    int section = -1;
    int index = -1;
    if (!m_pGrid->FindCell(&cell, section, index) || section >= m_sectionChains.size())
        return nullptr;
    const ObStylePtr copy = own->ImportStyle(m_sectionChains[section], *style);
    // The local pointer lets go on return, so the caller's raw pointer lives by the reference the
    // sheet holds.
    return copy.get();
}

void CStylesPropertiesDlg::ApplyCell(ObjectStyleCell* cell, bool fromMenu)
{
    DornelDoc* document = GetViewDocument();
    Selection* selection = GetSelection();
    // Checked before ResolveForDocument, so a click with nothing selected does not import an
    // application style into the document.
    if (!cell || !cell->GetStyle() || !document || !m_pView || !selection || selection->GetCount() == 0)
        return;
    ObStyle* resolved = ResolveForDocument(*cell);
    if (!resolved)
        return;
    {
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(resolved, m_pView, 0)),
                                   selection);
    }
    m_pGrid->ClearSelection();
    // After a menu command the cell of an application style is handed the document's sheet and
    // copy. When the cell already showed the resolved style there is nothing to swap.
    if (fromMenu && resolved != cell->GetStyle())
        cell->SetStyle(GetDocumentSheet(), resolved, true);
}

QMenu* CStylesPropertiesDlg::BuildCellMenu(ObjectStyleCell* cell)
{
    // Set before the loop, because IsCommandEnabled judges the style commands by m_pMenuCell.
    m_pMenuCell = cell;
    QMenu* menu = DockMenus::NamedMenu(CString(u"DornelObjectStyleSwatch"));
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        const UINT id = DockMenus::CommandOf(action);
        if (!id)
            continue;
        action->setEnabled(IsCommandEnabled(id));
        if (id == ID_CONFIRM_DELETE) {
            action->setCheckable(true);
            action->setChecked(GetSetting(kConfirmDelete) != 0);
        }
    }
    return menu;
}

void CStylesPropertiesDlg::OnCellMenu(ObjectStyleCell* cell, const QPoint& screen)
{
    if (!cell)
        return;
    int section = -1;
    int index = -1;
    if (m_pGrid->FindCell(cell, section, index))
        m_pGrid->SelectCell(section, index);
    std::unique_ptr<QMenu> menu(BuildCellMenu(cell));
    if (!menu)
        return;
    // Right-aligned at the pointer.
    QAction* chosen = menu->exec(screen - QPoint(menu->sizeHint().width(), 0));
    if (const UINT id = DockMenus::CommandOf(chosen))
        OnCommand(id);
    // Cleared after OnCommand, whose handlers take the cell from this member.
    m_pMenuCell = nullptr;
}

long CStylesPropertiesDlg::SendToCommands(int code)
{
    DockTabManager* manager = GetTabManager();
    CCmdTarget* route = manager ? manager->GetCommandTarget() : nullptr;
    if (!route)
        return 0;
    CmdNotifyInfo info;
    // The cast fixes which address is passed: the receiver must read m_pData as a DNDockDialogBase
    // pointer, since the address of a base can differ from that of the whole object.
    info.m_pData = static_cast<DNDockDialogBase*>(this);
    route->OnCmdMsg(kStyleGallery, code, &info, nullptr);
    return info.m_lResult;
}

long CStylesPropertiesDlg::OnGridNotify(int code, int section, int cell)
{
    using Grid = VorelUiGdi::CGridCategoryCtrl;
    switch (code) {
    case Grid::GCN_CELLCLICK:
        ApplyCell(CellAt(section, cell), false);
        return 0;
    case Grid::GCN_CONTEXTMENU:
        OnCellMenu(CellAt(section, cell), QCursor::pos());
        return 0;
    case Grid::GCN_DRAGOVER:
        // The command route's answer is handed back to the grid; it is 0 when there is no route.
        return SendToCommands(kNotifyDragCursor);
    case Grid::GCN_DROP:
        // Set just for the length of the call: the receiver of kNotifyDrop asks GetDroppedStyle
        // for the style while it runs, and outside a drop that method returns false.
        m_pDropCell = CellAt(section, cell);
        SendToCommands(kNotifyDrop);
        m_pDropCell = nullptr;
        m_pGrid->ClearSelection();
        return 0;
    default:
        return 0;
    }
}

bool CStylesPropertiesDlg::GetDroppedStyle(DroppedStyle& drop) const
{
    if (!m_pDropCell || !m_pDropCell->GetStyle())
        return false;
    int section = -1;
    int cell = -1;
    if (!m_pGrid->GetDropInfo(drop.window, drop.screenPoint, section, cell))
        return false;
    drop.style = m_pDropCell->GetStyle();
    // The two indices are reused here to find the dragged cell's own section. The chain is that of
    // the category the style came from; if the cell is not found, drop.chain stays as the caller
    // passed it.
    if (m_pGrid->FindCell(m_pDropCell, section, cell) && section < m_sectionChains.size())
        drop.chain = m_sectionChains[section];
    return true;
}

// ---- Commands ----

bool CStylesPropertiesDlg::IsCommandEnabled(UINT id) const
{
    const bool styled = m_pMenuCell && m_pMenuCell->GetStyle() && GetViewDocument();
    switch (id) {
    case ID_APPLY:
        return styled && m_pView && HasSelection();
    case ID_DELETE:
        // Application styles can be deleted too: DeleteStyle hides them instead of removing them.
        return styled;
    case ID_CONFIRM_DELETE:
        return true;
    case ID_EDIT:
    case ID_COPY:
        return styled;
    case ID_ADD_CATEGORY:
        return GetViewDocument() != nullptr;
    case ID_ADD_SUBCATEGORY:
    case ID_RENAME_CATEGORY:
    case ID_DELETE_CATEGORY:
        return GetViewDocument() && CurrentCategoryId();
    default:
        return false;
    }
}

void CStylesPropertiesDlg::OnCommand(UINT id)
{
    // Also a precondition for the switch: the delete, edit and copy cases dereference m_pMenuCell,
    // which this test has shown to be set and to have a style.
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_APPLY:
        ApplyCell(m_pMenuCell, true);
        break;
    case ID_CONFIRM_DELETE:
        SetSetting(kConfirmDelete, GetSetting(kConfirmDelete) != 0 ? 0 : 1);
        break;
    case ID_DELETE:
        DeleteStyle(*m_pMenuCell);
        break;
    case ID_EDIT:
        EditStyle(*m_pMenuCell);
        break;
    case ID_COPY:
        CopyStyle(*m_pMenuCell);
        break;
    case ID_ADD_CATEGORY:
        AddCategory(false);
        break;
    case ID_ADD_SUBCATEGORY:
        AddCategory(true);
        break;
    case ID_RENAME_CATEGORY:
        RenameCategory();
        break;
    case ID_DELETE_CATEGORY:
        DeleteCategory();
        break;
    default:
        break;
    }
}

void CStylesPropertiesDlg::DeleteStyle(ObjectStyleCell& cell)
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    // Holds a reference, so the style outlives the question and the loss of its cell.
    const ObStylePtr style(cell.GetStyle());
    if (!document || !own || !style || !ConfirmDelete(kConfirmDelete, style->GetLabel(), this))
        return;
    Kernel::CPtr<DocumentCmd> command;
    // An application style is not this document's to remove, so the command hides it by id. A
    // style of the document's own is deleted from its parent category, which is found through the
    // style's path.
    if (cell.GetOwner() && cell.GetOwner()->IsApplicationSheet()) {
        command = new ObjectStyleSheetCmd(ObjectStyleSheetCmd::HideStyle, document, style->GetId());
    } else {
        QVector<VCCryptoID> path;
        if (!own->GetStylePath(style->GetId(), path))
            return;
        ObStyleCategory* parent = own->FindCategory(path);
        if (!parent)
            return;
        command = new ObjectStyleSheetCmd(style.get(), ObjectStyleSheetCmd::DeleteStyle, document, parent);
    }
    // The cell goes with the grid's refill.
    m_pMenuCell = nullptr;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(command);
}

void CStylesPropertiesDlg::AddCategory(bool sub)
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    if (!document || !own)
        return;
    const QVector<VCCryptoID> chain = sub ? GetCurrentCategoryChain() : QVector<VCCryptoID>();
    ObjectStyleCatNameDlg ask(document, CString(), chain, this);
    if (ask.DoModal() != IDOK)
        return;
    ObStyleCategory* parent = nullptr;
    // Resolved after the dialog, so cancelling leaves the sheet untouched. For a top category
    // parent stays null.
    if (sub) {
        parent = ResolveChain(own, chain);
        if (!parent)
            return;
    }
    const ObStyleCategoryPtr category(new ObStyleCategory(ask.GetName(), own->NewId(), true));
    // After the categories listed beside it (the lists are numbered in
    // their order each time they are shown).
    category->SetOrder(int(sub ? ListSubCategories(own, chain).size() : ListCategories(own).size()));
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(category.get(), ObjectStyleSheetCmd::AddCategory, document, parent)));
    }
    // A sub-category shows below the category it joined, which stays chosen.
    m_strCurrent = sub ? chain.front().AsString().ToQString() : category->GetId().AsString().ToQString();
    FillCategoryList();
    ChooseCategory();
}

void CStylesPropertiesDlg::RenameCategory()
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    const QVector<VCCryptoID> chain = GetCurrentCategoryChain();
    if (!document || !own || chain.isEmpty())
        return;
    ObjectStyleCatNameDlg ask(document, CString(m_pCategories->currentText()), chain, this);
    if (ask.DoModal() != IDOK)
        return;
    // The command renames a category of the document's sheet, so the chain is resolved there, and
    // not before the name was accepted.
    ObStyleCategory* category = ResolveChain(own, chain);
    if (!category)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(category, document, ask.GetName())));
}

void CStylesPropertiesDlg::DeleteCategory()
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    const QVector<VCCryptoID> chain = GetCurrentCategoryChain();
    if (!document || !own || chain.isEmpty())
        return;
    if (!ConfirmDelete(kConfirmCategoryDelete, CString(m_pCategories->currentText()), this))
        return;
    const VCCryptoID id = chain.back();
    ObStyleSheet* application = ObStyleSheet::GetApplicationSheet();
    // A category can be in both sheets. The application's is then hidden by id and the document's
    // own deleted, in one transaction; a category found in one sheet needs just one of the two
    // commands.
    const bool inApplication = application && application != own && application->FindCategory(chain);
    const ObStyleCategoryPtr ownCategory(own->FindCategory(chain));
    m_bFilling = true;
    // The chain and the name were read above because both come from the current row, which changes
    // with this call. The flag keeps the grid from filling for the neighbouring row; emptying
    // m_strCurrent lets the next ChooseCategory start from the first row.
    m_pCategories->removeItem(m_pCategories->currentIndex());
    m_bFilling = false;
    m_strCurrent.clear();
    m_pMenuCell = nullptr;
    CmdTransaction transaction(document, CString());
    if (inApplication)
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(ObjectStyleSheetCmd::HideCategory, document, id)));
    if (ownCategory)
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(ownCategory.get(), ObjectStyleSheetCmd::DeleteCategory, document, nullptr)));
}

QVector<VCCryptoID> CStylesPropertiesDlg::ChainOfCell(ObjectStyleCell& cell) const
{
    int section = -1;
    int index = -1;
    if (m_pGrid->FindCell(&cell, section, index) && section < m_sectionChains.size())
        return m_sectionChains[section];
    // For a cell that is no longer in the grid the chosen category stands in.
    return GetCurrentCategoryChain();
}

void CStylesPropertiesDlg::SelectStyleCell(const VCCryptoID& style)
{
    int section = -1;
    int index = -1;
    if (FindCell(style, &section, &index))
        m_pGrid->SelectCell(section, index);
}

namespace {

HintManager* HintsOf(DockTabManager* manager)
{
    // Null without a tab manager. The cast is there because the editor dialogs are handed a
    // non-const manager.
    return manager ? const_cast<HintManager*>(manager->GetHintManager()) : nullptr;
}

} // namespace

void CStylesPropertiesDlg::EditStyle(ObjectStyleCell& cell)
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    const ObStylePtr shown(cell.GetStyle());
    if (!document || !own || !shown)
        return;
    const QVector<VCCryptoID> chain = ChainOfCell(cell);
    ObStyleAttsEditDlg editor(*shown, document, GetSelection(), &chain, this, HintsOf(GetTabManager()));
    // Leaves before ResolveForDocument, so a cancelled edit of an application style does not
    // import it into the document.
    if (editor.DoModal() != IDOK)
        return;
    // What the document's objects take: the document's own copy.
    const ObStylePtr resolved(ResolveForDocument(cell));
    if (!resolved)
        return;
    const ObStyle& edited = *editor.GetStyle();
    // The preview type is compared apart from the attributes, because it comes from the editor and
    // not from the edited style. The name and the category are compared separately below, as each
    // has its own command.
    const bool attributesChanged =
        !resolved->IsEqual(edited) || resolved->GetPreviewStyle() != DWORD(editor.GetPreviewType());
    const bool renamed = resolved->GetLabel() != editor.GetName();
    QVector<VCCryptoID> oldPath;
    own->GetStylePath(resolved->GetId(), oldPath);
    // An empty path from the editor means that no category was chosen, not a move to the top.
    const bool moved = !editor.GetPath().isEmpty() && editor.GetPath() != oldPath;
    if (!attributesChanged && !renamed && !moved)
        return;
    m_pMenuCell = nullptr;
    {
        CmdTransaction transaction(document, CString());
        if (attributesChanged) {
            // A copy takes the new attributes but keeps the old name, so that this command changes
            // no label and a rename stays a command of its own. The previews are cleared because
            // they were made from the old attributes.
            const ObStylePtr settings(new ObStyle(edited));
            settings->SetLabel(resolved->GetLabel());
            settings->SetPreviewStyle(DWORD(editor.GetPreviewType()));
            settings->ClearPreviews();
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(
                resolved.get(), ObjectStyleSheetCmd::EditStyleFirst, document, settings.get())));
        }
        if (renamed)
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new ObjectStyleSheetCmd(resolved.get(), document, editor.GetName())));
        if (moved)
            if (ObStyleCategory* from = own->FindCategory(oldPath); from && own->EnsureCategoryPath(editor.GetPath()))
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                    new ObjectStyleSheetCmd(resolved.get(), document, from, editor.GetPath())));
        // The objects that follow the style take its new attributes.
        if (attributesChanged) {
            // The visitor gathers the objects that use the style, and one command applies it to
            // all of them in the same transaction. With four users that is one command on four
            // objects; a mere rename or move skips this.
            Selection users(document);
            ObjectStyleVisitor visitor(resolved.get(), nullptr, &users, false);
            visitor.VisitDocument(document);
            if (users.GetCount() > 0)
                transaction.DoSelectionCmd(
                    Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(resolved.get(), m_pView, 0)), &users);
        }
    }
    FillCategoryList();
    ChooseCategory();
    // Found by id because the refill has replaced the cells, the one passed in included.
    SelectStyleCell(resolved->GetId());
}

void CStylesPropertiesDlg::CopyStyle(ObjectStyleCell& cell)
{
    DornelDoc* document = GetViewDocument();
    ObStyleSheet* own = GetDocumentSheet();
    if (!document || !own || !cell.GetStyle())
        return;
    ObStylePtr copy(new ObStyle(*cell.GetStyle()));
    // A style of its own, not a second entry of the one copied.
    copy->SetId(own->NewId());
    // A style labelled "Heading" is offered as "Copy of Heading"; the name left in the editor is
    // the one stored.
    copy->SetLabel(CString(QStringLiteral("Copy of ") + cell.GetStyle()->GetLabel().ToQString()));
    const QVector<VCCryptoID> chain = ChainOfCell(cell);
    ObStyleAttsEditDlg editor(*copy, document, GetSelection(), &chain, this, HintsOf(GetTabManager()));
    if (editor.DoModal() != IDOK)
        return;
    // The style added is the editor's, with its changed attributes; the copy made above served as
    // the starting point.
    const ObStylePtr added(editor.GetStyle());
    added->SetLabel(editor.GetName());
    added->SetPreviewStyle(DWORD(editor.GetPreviewType()));
    added->ClearPreviews();
    m_pMenuCell = nullptr;
    {
        CmdTransaction transaction(document, CString());
        // A category made for the style is part of the same step.
        const QVector<VCCryptoID> path = editor.GetPath();
        // The function passed in chooses the category in the sheet it is given: the path from the
        // editor, or the default category when that path is empty.
        ObStyleCategory* category =
            ObjectStyleSheetCmd::EnsureCategory(transaction, document, [&path](ObStyleSheet& sheet) {
                return path.isEmpty() ? sheet.GetDefaultCategory(true) : sheet.EnsureCategoryPath(path);
            });
        if (!category) {
            // Without a category the style has nowhere to go, so the transaction is given up and
            // no style is added.
            transaction.Abandon();
            return;
        }
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new ObjectStyleSheetCmd(added.get(), ObjectStyleSheetCmd::AddStyle, document, category)));
    }
    // Does nothing if the new style went into a category the grid is not showing.
    SelectStyleCell(added->GetId());
}
