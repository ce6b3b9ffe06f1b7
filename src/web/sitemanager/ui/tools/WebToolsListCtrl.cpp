/*
 * Shows rows of cells, paints them, opens an editor over a cell and keeps the heading marks and
 * the footer in step with the ticks. The state of a row is an array of CellState held as the row's
 * item data, while the header's records give the kind and slot that pick a column's editor,
 * validator, dialog hook and footer control. OpenCellEditor remembers the cell being edited and
 * CommitEditors writes back to it, so editors must be committed before rows move or another cell
 * is opened. Derived lists supply behaviour through hooks, many of which do nothing or agree by
 * default. Columns and their combos have to exist before BuildFooter.
 */
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"
#include "web/sitemanager/ui/tools/WebToolsListModel.h"

namespace CP = WebToolsCellPainter;

namespace {

// Set at program start, again whenever a list goes, cleared when a list is
// made: a closing dialog cannot overwrite the remembered width.
bool s_bListsBeingDestroyed = true;

// Every cell is painted by the list itself.
class WebToolsListDelegate : public QAbstractItemDelegate
{
public:
    explicit WebToolsListDelegate(WebToolsListCtrl* list) : QAbstractItemDelegate(list), m_pList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_pList->PaintCell(*painter, option.rect, index.row(), index.column());
    }

    // Only the height carries meaning; AutoSizeColumn measures the texts itself instead of asking
    // for a width here.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(20, m_pList->GetRowHeight());
    }

private:
    WebToolsListCtrl* m_pList;
};

} // namespace

// Shared by all lists, so a first column width dragged in one can be used by another. The
// constructor sets it to 110 when pages are shown as filenames.
int WebToolsListCtrl::s_nSharedFirstColumnWidth = 90;

bool WebToolsListCtrl::ListsBeingDestroyed()
{
    return s_bListsBeingDestroyed;
}

void WebToolsListCtrl::SetListsBeingDestroyed(bool set)
{
    s_bListsBeingDestroyed = set;
}

WebToolsListCtrl::WebToolsListCtrl(QWidget* parent) : QTreeView(parent), m_pModel(new WebToolsListModel(this))
{
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), m_bShowPagesAsFilenames);
    if (m_bShowPagesAsFilenames)
        s_nSharedFirstColumnWidth = 110;

    setObjectName(QStringLiteral("25969"));
    setModel(m_pModel);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    // Qt's selection and edit triggers are off because the list keeps its own current cell, range
    // anchor and editors. Turning them on would bring in a second selection and the delegate's
    // editing.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Pixel scrolling is needed by ScrollRows, LayoutFooter and ScrollCellIntoView, which treat
    // scroll bar values as pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAllColumnsShowFocus(false);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new WebToolsListDelegate(this));
    setMouseTracking(false);

    s_bListsBeingDestroyed = false;

    m_pEdit = new WTLCEdit(this);
    // textEdited comes from typing and not from setText, so filling the box in OpenEdit doesn't
    // reach the hook.
    connect(m_pEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnEditTextChanged(m_nEditRow, m_nEditColumn, CString(text)); });
    m_pDialogButton = new WTLCDialogButton(this);
    connect(m_pDialogButton, &QAbstractButton::clicked, this,
            [this] { OnDialogChangeMsg(InPlaceButtonId, m_pDialogButton); });

    m_pHeader = new WebToolsHeaderCtrl(this);
    setHeader(m_pHeader);
    // A divider double click sizes the column as the list measures it.
    disconnect(m_pHeader, &QHeaderView::sectionHandleDoubleClicked, this, &QTreeView::resizeColumnToContents);
    connect(m_pHeader, &QHeaderView::sectionHandleDoubleClicked, this, &WebToolsListCtrl::AutoSizeColumn);

    // The footer is a child of the list lying over the bottom of the viewport, so LayoutFooter has
    // to place it and raise it.
    m_pFooter = new WebToolsFooterCtrl(this);
    m_pFooter->setFixedHeight(m_pFooter->GetFooterHeight());
    m_pFooter->raise();
}

WebToolsListCtrl::~WebToolsListCtrl()
{
    s_bListsBeingDestroyed = true;
}

// An owner set directly wins. Otherwise the parents are searched anew on each call, so a list
// moved to another parent finds its new owner; callers must expect null.
WebToolsListOwner* WebToolsListCtrl::GetOwner() const
{
    if (m_pOwner)
        return m_pOwner;
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* owner = dynamic_cast<WebToolsListOwner*>(parent))
            return owner;
    return nullptr;
}

int WebToolsListCtrl::InsertItem(int index, const CString& text, void* data, int image)
{
    return m_pModel->InsertRow(index, text.ToQString(), data, image);
}

void WebToolsListCtrl::SetItemText(int row, int column, const CString& text)
{
    m_pModel->SetText(row, column, text.ToQString());
}

CString WebToolsListCtrl::GetItemText(int row, int column) const
{
    return CString(m_pModel->GetText(row, column));
}

void WebToolsListCtrl::SetItemData(int row, void* data)
{
    m_pModel->SetRowData(row, data);
}

void WebToolsListCtrl::SetItemImage(int row, int image)
{
    m_pModel->SetRowImage(row, image);
}

int WebToolsListCtrl::GetItemImage(int row) const
{
    return m_pModel->GetRowImage(row);
}

int WebToolsListCtrl::GetItemCount() const
{
    return m_pModel->Count();
}

// Ties BeginFill to EndFill, so the fill ends on an early return too. The scope holds a reference
// and must end before the list does.
WebToolsListCtrl::FillScope::FillScope(WebToolsListCtrl& list) : m_List(list)
{
    m_List.m_pModel->BeginFill();
}

WebToolsListCtrl::FillScope::~FillScope()
{
    m_List.m_pModel->EndFill();
}

void WebToolsListCtrl::SetTextSource(std::function<void(int row, std::vector<QString>& texts)> source)
{
    m_pModel->SetTextSource(std::move(source));
}

void WebToolsListCtrl::LeaveTextsToSource(int row)
{
    m_pModel->LeaveTextsToSource(row);
}

void WebToolsListCtrl::DeleteAllItems()
{
    m_pModel->RemoveAllRows();
    // Both are row numbers and would point at unrelated rows once the list is filled again.
    m_nCurrentRow = -1;
    m_nAnchorRow = -1;
}

void WebToolsListCtrl::SortItems(const std::function<int(void*, void*)>& compare)
{
    // Rows mostly arrive in the order asked for (by page): moving thousands
    // of rows would only put them where they are.
    bool sorted = true;
    // Compares each row with the one before it; equal neighbours count as in order, so 1, 2, 2, 3
    // needs no sort while 1, 3, 2 does.
    for (int row = 1; sorted && row < m_pModel->Count(); ++row)
        sorted = compare(GetItemData(row), GetItemData(row - 1)) >= 0;
    if (!sorted)
        m_pModel->SortRows([&](void* a, void* b) { return compare(a, b) < 0; });
    viewport()->update();
}

QRect WebToolsListCtrl::GetCellRect(int row, int column) const
{
    return visualRect(m_pModel->index(row, column));
}

// The row images are made on the first call alone, while CreateColumns runs on each call.
void WebToolsListCtrl::InitList()
{
    if (!m_bRowImagesCreated)
    {
        CreateRowImages();
        m_bRowImagesCreated = true;
    }
    CreateColumns();
}

// Writes the value of a visible editor into the edit cell and hides it. Visibility is the sign of
// an edit in progress, so a call with nothing open just repaints, and calling it more than once
// does no harm.
void WebToolsListCtrl::CommitEditors()
{
    for (WTLCCombo* combo : m_Combos)
    {
        if (!combo || !combo->isVisible())
            continue;
        const int selection = combo->currentIndex();
        if (selection >= 0)
            if (CellState* cells = GetRowCells(m_nEditRow); cells && m_nEditColumn >= 0)
            {
                CellState& cell = cells[m_nEditColumn];
                if (selection != cell.comboSelection)
                {
                    // The selection and the modified mark are stored before the hook is asked; its
                    // answer decides only whether the cell's text follows.
                    cell.modified = 1;
                    cell.comboSelection = selection;
                    if (CanApplyComboChange(m_nEditRow, m_nEditColumn, cells, false, nullptr))
                        SetItemText(m_nEditRow, m_nEditColumn, CString(combo->itemText(selection)));
                }
            }
        combo->hide();
    }
    if (m_pEdit->isVisible())
    {
        // The text is taken and the box hidden before validating, so a validator that leads back
        // here finds no open edit box.
        CString text(m_pEdit->text());
        m_pEdit->hide();
        // Unchanged text is neither validated nor marked as modified. The validator gets the text
        // by reference, so what is stored is the text as it left it.
        if (text.ToQString() != GetItemText(m_nEditRow, m_nEditColumn).ToQString())
            if (ValidateEditText(m_pHeader->GetColumnSlot(m_nEditColumn), text))
                SetItemText(m_nEditRow, m_nEditColumn, text);
    }
    if (m_pDialogButton->isVisible())
        m_pDialogButton->hide();
    viewport()->update();
}

void WebToolsListCtrl::AfterApplyChanges(CmdTransaction&)
{
    CommitEditors();
}

void WebToolsListCtrl::ApplyChanges(CmdTransaction&) {}

// Gives the value to the enabled cells of a column, leaving out the blank rows at the end and
// cells that are disabled. The header calls it after changing its own mark.
void WebToolsListCtrl::SetColumnCheck(int column, int value)
{
    const int rows = GetRowCount(false);
    bool first = true;
    for (int row = 0; row < rows; ++row)
    {
        CellState* cells = GetRowCells(row);
        if (!cells || !cells[column].enabled)
            continue;
        cells[column].value = value;
        cells[column].modified = 1;
        // The last argument is true for the first changed row only, so a hook can do work once per
        // column. After the loop, first being false means that at least one cell was set.
        OnCheckChanged(row, column, cells, value, true, first);
        first = false;
    }
    if (column == TickColumn)
    {
        // The footer's values go to ticked rows, so clearing the tick column disables it. The
        // number is counted again because disabled cells were skipped and may differ from the
        // rest.
        EnableFooter(value && rows > 0);
        m_pFooter->SetCountText(value ? GetTickedCount() : 0, rows);
    }
    else if (!first)
    {
        UpdateFooter(0);
        if (m_pHeader->GetColumnKind(column) == ColumnKind::CheckBox)
        {
            OnFooterCheckApplied(value, column, true);
            // The column may have no footer control or one of another type; the cast gives null in
            // both cases.
            if (auto* check = dynamic_cast<WTFCCheckBox*>(m_pFooter->GetColumnControl(column)))
                check->SetOn(value != 0);
        }
        else
            OnFooterValueApplied(value, column, true);
    }
    AfterColumnCheck();
    viewport()->update();
}

// The blank rows are the last BlankRowCount items. If that were 2, 10 items would give 8 rows and
// a single item 0, not -1.
int WebToolsListCtrl::GetRowCount(bool includeBlankRows) const
{
    const int items = GetItemCount();
    return includeBlankRows ? items : std::max(0, items - BlankRowCount);
}

void WebToolsListCtrl::SetSharedFirstColumnWidth(int width)
{
    if (!s_bListsBeingDestroyed)
        s_nSharedFirstColumnWidth = width;
}

int WebToolsListCtrl::GetSharedFirstColumnWidth() const
{
    return s_nSharedFirstColumnWidth;
}

// Enabling works out from the ticks whether the footer is usable, whereas disabling forces its
// controls off whatever is ticked.
void WebToolsListCtrl::EnableList(bool enable)
{
    m_bListEnabled = enable;
    m_pHeader->SetHeaderEnabled(enable);
    if (enable)
        UpdateTickCount(true);
    else
        m_pFooter->EnableControls(false, true);
    setEnabled(enable);
    viewport()->update();
}

void WebToolsListCtrl::InsertColumn(int column, ColumnKind kind, int slot, const CString& heading, int format,
                                    int width, const CString& tooltip, bool footerEditable, bool inPlaceEditable,
                                    bool showsColour)
{
    // The record is added before the model announces the column, so its kind is known by then. As
    // the header appends it, columns must be inserted from left to right for record and model
    // column to match.
    m_pHeader->AddColumnInfo(kind, slot, footerEditable, inPlaceEditable, showsColour, tooltip);
    column = std::clamp(column, 0, m_pModel->columnCount());
    // A format of 0 stands for left aligned and vertically centred.
    m_pModel->InsertColumn(column, heading.ToQString(),
                           Qt::Alignment(format ? format : int(Qt::AlignLeft | Qt::AlignVCenter)));
    setColumnWidth(column, width);
}

void WebToolsListCtrl::DeleteColumn(int column)
{
    if (column < 0 || column >= m_pModel->columnCount())
        return;
    if (column < m_pHeader->GetColumnCount()) {
        // The footer control is looked up by kind and slot, so it must go before the record that
        // holds them.
        m_pFooter->DestroyFooterControl(m_pHeader->GetColumnKind(column), m_pHeader->GetColumnSlot(column));
        m_pHeader->RemoveColumnInfo(column);
    }
    m_pModel->RemoveColumn(column);
}

// While the flag is set LayoutFooter returns at once, so the footer stays hidden during the drag.
void WebToolsListCtrl::OnBeginTrack()
{
    m_bTracking = true;
    m_pFooter->hide();
}

void WebToolsListCtrl::OnEndTrack()
{
    // The flag has to be cleared first, or LayoutFooter would return without placing and showing
    // the footer.
    m_bTracking = false;
    LayoutFooter();
    SetSharedFirstColumnWidth(columnWidth(0));
}

// The item data is cast without a check, so what InsertItem or SetItemData is given must be an
// array of CellState with a cell for each column. Callers take null as a row without cells.
CellState* WebToolsListCtrl::GetRowCells(int row) const
{
    return static_cast<CellState*>(GetItemData(row));
}

int WebToolsListCtrl::GetRowIndent(int) const
{
    return 0;
}

// Unless overridden, a CustomEdit cell looks like an ordinary text cell, drawn just as PaintCell
// draws those.
void WebToolsListCtrl::DrawCustomCell(int row, int column, QPainter& dc, const QColor& textColour, const QColor&,
                                      const QRect& rect)
{
    CP::DrawCellText(dc, rect, GetItemText(row, column), textColour, 6);
}

// The column's slot picks the validator, which may also rewrite the text. A slot outside 0 to 4
// has none and its text is accepted.
bool WebToolsListCtrl::CallValidate(int slot, CString& text)
{
    switch (slot)
    {
    case 0:
        return ValidateText0(text);
    case 1:
        return ValidateText1(text);
    case 2:
        return ValidateText2(text);
    case 3:
        return ValidateText3(text);
    case 4:
        return ValidateText4(text);
    default:
        return true;
    }
}

// The cell is marked only after the text was accepted, and CommitEditors then stores it. A refused
// text leaves the cell as it was, with the edit box already hidden.
bool WebToolsListCtrl::ValidateEditText(int slot, CString& text)
{
    if (!CallValidate(slot, text))
        return false;
    if (CellState* cells = GetRowCells(m_nEditRow); cells && m_nEditColumn >= 0)
        cells[m_nEditColumn].modified = 1;
    return true;
}

// The slot picks the hook as in CallValidate, but a slot outside 0 to 4 gives false here.
bool WebToolsListCtrl::CallDialogButton(int slot, int column, QWidget* button)
{
    switch (slot)
    {
    case 0:
        return OnDialogButton0(column, button);
    case 1:
        return OnDialogButton1(column, button);
    case 2:
        return OnDialogButton2(column, button);
    case 3:
        return OnDialogButton3(column, button);
    case 4:
        return OnDialogButton4(column, button);
    default:
        return false;
    }
}

bool WebToolsListCtrl::OnInPlaceComboSelChange(int, int)
{
    return true;
}

bool WebToolsListCtrl::CanApplyComboChange(int, int, CellState*, bool, QComboBox*)
{
    return true;
}

// The first flag is true when SetColumnCheck sets a whole column and false for a single cell or a
// range of ticks; the second marks the first row of a column run.
void WebToolsListCtrl::OnCheckChanged(int, int, CellState*, int, bool, bool) {}
void WebToolsListCtrl::OnRadioChanged(int, int, CellState*, int, bool, bool) {}

bool WebToolsListCtrl::CanApplyFooterText(int, int, CellState*, const CString&)
{
    return true;
}

void WebToolsListCtrl::OnEditTextChanged(int, int, const CString&) {}
void WebToolsListCtrl::OnFooterComboApplied(int, int, QComboBox*) {}
void WebToolsListCtrl::OnFooterCheckApplied(int, int, bool) {}
void WebToolsListCtrl::OnFooterValueApplied(int, int, bool) {}
void WebToolsListCtrl::OnFooterTextApplied(const CString&, int) {}

// Asked for in columns that show a colour; lists with such columns override it, or every swatch is
// red.
QColor WebToolsListCtrl::GetCellColour(int, int) const
{
    return QColor(255, 0, 0);
}

bool WebToolsListCtrl::IsCellColourMixed(int, int) const
{
    return false;
}

void WebToolsListCtrl::RefreshFooter()
{
    UpdateFooter(0);
}

// Here the controls are not forced, unlike in EnableList. A disabled footer gets no new values, so
// UpdateFooter is skipped.
void WebToolsListCtrl::EnableFooter(bool enable)
{
    m_pFooter->EnableControls(enable, false);
    if (enable)
        UpdateFooter(0);
}

void WebToolsListCtrl::UpdateFooter(int) {}

void WebToolsListCtrl::InsertColumns(const ColumnDefinition* columns, int count, const int* widths)
{
    for (int column = 0; column < count; ++column) {
        const ColumnDefinition& d = columns[column];
        // A column takes part in the footer only when it is editable as well as marked for it.
        // widths needs an entry for each of the count columns.
        InsertColumn(column, d.kind, d.slot, CString(d.title), 0, widths[column], CString(d.tip),
                     d.editable && d.inFooter, d.editable, d.showsColour);
    }
}

void WebToolsListCtrl::EnableFooterByRows(int column)
{
    EnableFooterByRows(column, column + 1);
}

// Enables the footer control of each column from first up to, but not including, end if some row
// has an enabled cell there, and disables it otherwise.
void WebToolsListCtrl::EnableFooterByRows(int first, int end)
{
    if (first >= end)
        return;
    // Indexed from first: for columns 3 to 5, place 0 belongs to column 3.
    std::vector<char> any(static_cast<size_t>(end - first), 0);
    // Each row is asked only for the columns no row has enabled yet.
    std::vector<int> open;
    for (int column = first; column < end; ++column)
        open.push_back(column);
    const int rows = GetRowCount(false);
    for (int row = 0; row < rows && !open.empty(); ++row)
        if (const CellState* cells = GetRowCells(row))
            for (size_t i = open.size(); i-- > 0;)
                if (cells[open[i]].enabled != 0) {
                    // The last open column fills the gap: with {2, 3, 4} open and 3 found, 4 takes
                    // its place and {2, 4} remains. Because the loop runs backwards, the column
                    // moved in has already been tested for this row.
                    any[static_cast<size_t>(open[i] - first)] = 1;
                    open[i] = open.back();
                    open.pop_back();
                }
    for (int column = first; column < end; ++column)
        m_pFooter->EnableFooterControl(m_pHeader->GetColumnKind(column), m_pHeader->GetColumnSlot(column),
                                       any[static_cast<size_t>(column - first)] != 0);
}
// OpenCombo calls this before it looks the combo up, so an override can still create or refill it
// for the cell.
void WebToolsListCtrl::PrepareCombo(int, int) {}

bool WebToolsListCtrl::CanEditCell(int, int)
{
    return true;
}

void WebToolsListCtrl::OnRowActivated(int) {}

// Creates a control per column and gives it a starting value from the first row. The in-place
// combos must be filled by then, because their items are copied into the footer's.
void WebToolsListCtrl::BuildFooter()
{
    m_pFooter->SetHeader(m_pHeader);
    const int columns = GetColumnCount();
    // Null when there are only blank rows or none; the footer's combos then start without a
    // selection.
    CellState* firstCells = GetRowCount(false) > 0 ? GetRowCells(0) : nullptr;
    for (int column = 0; column < columns; ++column)
    {
        const ColumnKind kind = m_pHeader->GetColumnKind(column);
        const int slot = m_pHeader->GetColumnSlot(column);
        m_pFooter->CreateFooterControl(column, kind, slot);
        QWidget* control = m_pFooter->GetFooterControl(kind, slot);
        // A column whose kind and slot have no footer control is simply left out.
        if (!control)
            continue;
        if (kind == ColumnKind::ComboBox)
        {
            auto* combo = static_cast<QComboBox*>(control);
            combo->clear();
            if (WTLCCombo* inPlace = GetCombo(slot))
                for (int i = 0; i < inPlace->count(); ++i)
                    combo->addItem(inPlace->itemText(i));
            combo->setCurrentIndex(firstCells ? firstCells[column].comboSelection : -1);
        }
        else if (kind == ColumnKind::DialogButton && !m_pHeader->ShowsColour(column))
            static_cast<QAbstractButton*>(control)->setText(m_pHeader->GetHeadingText(column).ToQString());
        else if (auto* edit = dynamic_cast<QLineEdit*>(control))
            edit->setText(GetItemText(0, column).ToQString());
        else if (auto* button = dynamic_cast<QAbstractButton*>(control))
            button->setText(GetItemText(0, column).ToQString());
    }
    m_pFooter->SetBuilt();
    LayoutFooter();
}

void WebToolsListCtrl::CreateRowImages()
{
    m_RowImages.Create(RowImageSize, RowImageSize, Qt::white);
}

// The fixed offset is moved to the cell's corner: for a cell at (100, 40) the box covers 109 to
// 120 across and 43 to 54 down.
QRect WebToolsListCtrl::GetCheckRect(const QPoint& cellOrigin) const
{
    return m_pHeader->GetCheckRect().translated(cellOrigin);
}

bool WebToolsListCtrl::HitCheckBox(const QRect& rect, const QPoint& point, int) const
{
    return rect.contains(point);
}

void WebToolsListCtrl::OnRowDoubleClicked(int row)
{
    OnRowActivated(row);
}

// Replaces the combo of the slot, so a pointer got earlier from GetCombo for that slot is no
// longer valid. A slot outside the array gives null and changes nothing.
WTLCCombo* WebToolsListCtrl::CreateCombo(int slot, bool sorted)
{
    if (slot < 0 || slot >= static_cast<int>(m_Combos.size()))
        return nullptr;
    delete m_Combos[static_cast<size_t>(slot)];
    auto* combo = new WTLCCombo(this, slot, sorted);
    // activated is sent for a choice by the user, so setting the index in OpenCombo doesn't
    // trigger the handler.
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, slot](int selection) { OnLocalComboSelChangeMsg(slot, selection); });
    m_Combos[static_cast<size_t>(slot)] = combo;
    return combo;
}

WTLCCombo* WebToolsListCtrl::GetCombo(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_Combos.size()))
        return nullptr;
    return m_Combos[static_cast<size_t>(slot)];
}

// Selection and footer bookkeeping.

void WebToolsListCtrl::SelectCell(int row, int column)
{
    // The anchor is the row that was current before a range began, and it stays while shift is
    // held. From row 3, a shift click on 7 selects 3 to 7 and another on 5 selects 3 to 5; a plain
    // click afterwards drops the anchor.
    if (!m_bRangeSelect)
        m_nAnchorRow = m_nCurrentRow;
    const bool shift = (m_EventModifiers & Qt::ShiftModifier) != 0;
    // A change of shift alone counts too, since the highlighted range depends on it.
    const bool changed = row != m_nCurrentRow || column != m_nCurrentColumn || shift != m_bRangeSelect;
    m_nCurrentRow = row;
    m_nCurrentColumn = column;
    if (changed)
    {
        // A row outside the real rows keeps no current column, and the owner's buttons are
        // disabled through HasCurrentRow.
        if (row < 0 || row >= GetRowCount(false))
            m_nCurrentColumn = -1;
        viewport()->update();
        if (WebToolsListOwner* owner = GetOwner())
            owner->EnableActionButtons(HasCurrentRow());
    }
    m_bRangeSelect = shift;
    if (!shift)
        m_nAnchorRow = -1;
}

bool WebToolsListCtrl::IsRowInSelection(int row) const
{
    if (row < 0)
        return false;
    if (row == m_nCurrentRow)
        return true;
    // The anchor may lie above or below the current row, so the bounds are put in order first.
    if (m_bRangeSelect && m_nAnchorRow >= 0 && m_nCurrentRow >= 0)
        return row >= std::min(m_nAnchorRow, m_nCurrentRow) && row <= std::max(m_nAnchorRow, m_nCurrentRow);
    return false;
}

bool WebToolsListCtrl::IsRowTicked(int row) const
{
    CellState* cells = GetRowCells(row);
    return cells && cells[TickColumn].value != 0;
}

void WebToolsListCtrl::LayoutFooter()
{
    // Column widths are still changing; whoever clears the flag calls this again.
    if (m_bTracking)
        return;
    const QRect view = viewport()->geometry();
    const int height = m_pFooter->GetFooterHeight();
    if (m_bFooterVisible)
    {
        // The footer is placed in the list's coordinates, and bottom() is the last pixel inside. A
        // viewport at top 20 and 200 high has bottom 219, so a footer 22 high starts at 198.
        m_pFooter->setGeometry(view.left(), view.bottom() + 1 - height, view.width(), height);
        m_pFooter->show();
        m_pFooter->raise();
    }
    else
        m_pFooter->hide();
    // Starting at minus the scroll position keeps the controls under their columns. Scrolled by
    // 30, a first column 90 wide runs from -30 to 60 and its control from -28 to 58.
    int left = -horizontalScrollBar()->value();
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        const int right = left + columnWidth(column);
        m_pFooter->PositionControl(m_pHeader->GetColumnKind(column), m_pHeader->GetColumnSlot(column), left + 2, 2,
                                   right - 2, height - 2);
        left = right;
    }
    m_pFooter->update();
}

// To be called after any change of ticks. RefreshFooter comes last so that an UpdateFooter
// override has the final word on the controls.
void WebToolsListCtrl::UpdateTickCount(bool force)
{
    const int ticked = GetTickedCount();
    m_pFooter->EnableControls(ticked > 0, force);
    m_pFooter->SetCountText(ticked, GetRowCount(false));
    RefreshFooter();
}

// The heading is on when every real row is set; one unset row or a row without cells turns it off.
// An empty list leaves the mark as it is.
void WebToolsListCtrl::UpdateHeaderCheck(int column)
{
    const int rows = GetRowCount(false);
    if (rows < 1)
        return;
    bool allSet = true;
    for (int row = 0; row < rows && allSet; ++row)
    {
        CellState* cells = GetRowCells(row);
        allSet = cells && cells[column].value != 0;
    }
    // Written only on a change, which spares the heading a repaint.
    if ((m_pHeader->GetHeaderState(column) != 0) != allSet)
        m_pHeader->SetHeaderState(column, allSet ? 1 : 0);
}

void WebToolsListCtrl::UpdateCheckHeaders()
{
    for (int column = 0; column < GetColumnCount(); ++column)
        if (m_pHeader->GetColumnKind(column) == ColumnKind::CheckBox)
            UpdateHeaderCheck(column);
}

// Returns false for a point on the footer and leaves the editors open. Otherwise it commits them
// and returns true, even when no cell was hit, so callers must check row and column for -1.
bool WebToolsListCtrl::HitTestCell(const QPoint& point, int& row, int& column)
{
    row = -1;
    column = -1;
    // The point is relative to the viewport and the footer's geometry to the list, hence the added
    // viewport position.
    if (m_bFooterVisible && m_pFooter->isVisible() && m_pFooter->geometry().contains(point + viewport()->pos()))
        return false;
    const QModelIndex index = indexAt(point);
    if (index.isValid())
    {
        row = index.row();
        column = index.column();
    }
    else
    {
        // Beside or below the rows the column is still found from x in unscrolled coordinates:
        // scrolled by 40, x = 70 becomes 110, which lies in the second of two columns 90 and 60
        // wide.
        const int x = point.x() + horizontalScrollBar()->value();
        int left = 0;
        for (int c = 0; c < GetColumnCount(); ++c)
        {
            if (x >= left && x < left + columnWidth(c))
                column = c;
            left += columnWidth(c);
        }
        if (column == 0)
            for (int r = 0; r < GetRowCount(false); ++r)
                if (GetCellRect(r, 0).contains(point))
                    row = r;
    }
    m_bFooterHasFocus = false;
    CommitEditors();
    return true;
}

// Acts on a click in the tick column inside a shift range of more than one row. False means that
// nothing was changed and the click is still to be handled.
bool WebToolsListCtrl::ToggleTickRange(int clickedRow, int column)
{
    if (!(m_bRangeSelect && m_nAnchorRow >= 0 && m_nAnchorRow != m_nCurrentRow && column == TickColumn))
        return false;
    const int lower = std::min(m_nAnchorRow, m_nCurrentRow);
    const int upper = std::max(m_nAnchorRow, m_nCurrentRow);
    if (clickedRow < lower || clickedRow > upper)
        return false;
    int value = 0;
    for (int row = lower; row < upper; ++row)
        if (!IsRowTicked(row))
            value = 1;
    for (int row = lower; row <= upper; ++row)
        if (CellState* cells = GetRowCells(row))
        {
            cells[column].value = value;
            cells[column].modified = 1;
        }
    // The hook is called once for the whole range, with its bottom row, and not for each row as in
    // SetColumnCheck.
    OnCheckChanged(upper, column, GetRowCells(upper), value, false, false);
    UpdateHeaderCheck(column);
    UpdateTickCount(false);
    viewport()->update();
    return true;
}

void WebToolsListCtrl::InvertCheck(int row, int column)
{
    CellState* cells = GetRowCells(row);
    if (!cells)
        return;
    const int value = cells[column].value ? 0 : 1;
    cells[column].value = value;
    // The new value is already in the cell when the hook runs, and the heading is worked out after
    // it, so changes the hook makes to the column are counted.
    OnCheckChanged(row, column, cells, value, false, false);
    UpdateHeaderCheck(column);
    cells[column].modified = 1;
    // The footer's count and enabled state depend on the tick column alone.
    if (column == TickColumn)
        UpdateTickCount(false);
    RedrawRow(row);
}

void WebToolsListCtrl::OpenCombo(int row, int column)
{
    PrepareCombo(row, column);
    WTLCCombo* combo = GetCombo(m_pHeader->GetColumnSlot(column));
    CellState* cells = GetRowCells(row);
    if (!combo || !cells)
        return;
    const QRect cell = GetCellRect(row, column);
    // A centred combo takes its height from the font: with a font height of 14 it is 24 high and
    // starts 8 pixels down in a cell of 40. Otherwise it fills the cell but is at least 17 high,
    // as a cell of 10 gives max(5, 12) + 5.
    if (CentresEditors())
    {
        const int height = m_nEditorFontHeight + 10;
        combo->setGeometry(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height);
    }
    else
        combo->setGeometry(cell.left(), cell.top(), cell.width(), std::max(cell.height() - 5, 12) + 5);
    // CommitEditors compares with this same selection, so a combo closed without a choice changes
    // nothing.
    combo->setCurrentIndex(cells[column].comboSelection);
    combo->show();
    combo->raise();
}

void WebToolsListCtrl::OpenEdit(int row, int column)
{
    const QRect cell = GetCellRect(row, column);
    m_pEdit->setText(GetItemText(row, column).ToQString());
    m_pEdit->selectAll();
    if (CentresEditors())
    {
        const int height = m_nEditorFontHeight + 8;
        m_pEdit->setGeometry(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height);
    }
    else
        m_pEdit->setGeometry(cell);
    m_pEdit->show();
    m_pEdit->raise();
    m_pEdit->setFocus();
}

void WebToolsListCtrl::OpenDialogButton(int row, int column)
{
    // One button serves all cells, so the swatch of the cell opened before has to be cleared
    // first.
    m_pDialogButton->SetSwatch(false, Qt::white, false);
    if (m_pHeader->ShowsColour(column))
        m_pDialogButton->SetSwatch(true, GetCellColour(row, column), IsCellColourMixed(row, column));
    m_pDialogButton->setText(GetItemText(row, column).ToQString());
    m_pDialogButton->setGeometry(GetCellRect(row, column));
    m_pDialogButton->show();
    m_pDialogButton->raise();
    m_pDialogButton->setFocus();
}

// An editor still open must be committed before this call, as HitTestCell does; otherwise its
// value would go to the new cell. Disabled cells and rows without cells open nothing.
void WebToolsListCtrl::OpenCellEditor(int row, int column)
{
    CellState* cells = GetRowCells(row);
    if (!cells || column < 0 || column >= GetColumnCount() || !cells[column].enabled)
        return;
    // The editors commit into the edit cell: it must be the cell they open on.
    m_nEditRow = row;
    m_nEditColumn = column;
    switch (m_pHeader->GetColumnKind(column))
    {
    case ColumnKind::ComboBox:
        OpenCombo(row, column);
        if (WTLCCombo* combo = GetCombo(m_pHeader->GetColumnSlot(column)))
            combo->setFocus();
        break;
    case ColumnKind::Edit:
    case ColumnKind::CustomEdit:
        // Text cells need the column's flag and the consent of CanEditCell; combo and dialog
        // button cells open on being enabled alone.
        if (m_pHeader->IsInPlaceEditable(column) && CanEditCell(row, column))
            OpenEdit(row, column);
        break;
    case ColumnKind::DialogButton:
        OpenDialogButton(row, column);
        break;
    default:
        break;
    }
}

// Scrolls as far as needed in the directions allowed by the flags. If a cell sticks out on both
// sides, its left and top edges win.
void WebToolsListCtrl::ScrollCellIntoView(const QRect& rect, bool towardsLeft, bool towardsTop, bool towardsRight,
                                          bool towardsBottom)
{
    const QRect client = viewport()->rect();
    int dx = 0;
    if (towardsLeft && rect.left() < client.left())
        dx = rect.left() - client.left();
    else if (towardsRight && rect.right() > client.right())
        dx = rect.right() - client.right();
    int dy = 0;
    // Keeps about one row of space above: a row from 10 to 29 gives 2 * 10 - 29 = -9, so the list
    // scrolls up by 9 and the row ends at top 19.
    if (towardsTop && 2 * rect.top() - rect.bottom() < client.top())
        dy = 2 * rect.top() - rect.bottom() - client.top();
    else if (towardsBottom && 2 * rect.bottom() - rect.top() > client.bottom())
        dy = 2 * rect.bottom() - rect.top() - client.bottom() + 10;
    if (dx == 0 && dy == 0)
        return;
    if (dx)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    if (dy)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    // The footer's controls follow the columns sideways, so vertical scrolling alone needs no new
    // layout.
    if (dx)
        LayoutFooter();
    viewport()->update();
}

void WebToolsListCtrl::ScrollRowIntoView(int row, int column)
{
    if (row < 0)
        return;
    // Column -1, which SelectCell leaves when no cell is current, is taken as column 0.
    ScrollCellIntoView(GetCellRect(row, std::max(0, column)), true, true, true, true);
}

void WebToolsListCtrl::AutoSizeColumn(int column)
{
    if (column < 0 || column >= GetColumnCount() || GetRowCount(false) < 1)
        return;
    m_pFooter->hide();
    // Holds LayoutFooter back while the width changes, as in a drag of the divider.
    m_bTracking = true;
    int widest = 0;
    for (int row = 0; row < GetRowCount(false); ++row)
        widest = std::max(widest, GetStringWidth(GetItemText(row, column)));
    const ColumnKind kind = m_pHeader->GetColumnKind(column);
    int width = widest;
    // With a widest text of 50, a check column with heading boxes gets 50 + 29 + 5 = 84, or 99 as
    // column 0, a CustomEdit column 50 + 10 + 20 = 80 and a plain text column 65. The heading's
    // own text is not measured.
    if (kind == ColumnKind::CheckBox)
        width += m_pHeader->GetShowCheckBoxes() ? 29 : 10;
    else
        width += 10;
    if ((column == 0 && kind == ColumnKind::CheckBox) || kind == ColumnKind::CustomEdit)
        width += 20;
    else
        width += 5;
    setColumnWidth(column, width);
    m_bTracking = false;
    LayoutFooter();
    SetSharedFirstColumnWidth(columnWidth(0));
}

// Stores the selection alone: the cell's text, its modified mark and the screen are left to the
// caller.
void WebToolsListCtrl::SetComboSelection(int row, int column, int selection)
{
    if (CellState* cells = GetRowCells(row))
        cells[column].comboSelection = selection;
}

void WebToolsListCtrl::SetCellEnabled(int row, int column, bool enabled)
{
    if (CellState* cells = GetRowCells(row))
        cells[column].enabled = enabled ? 1 : 0;
}

void WebToolsListCtrl::ShowFooter(bool show)
{
    m_bFooterVisible = show;
    LayoutFooter();
}

bool WebToolsListCtrl::HasCurrentRow() const
{
    return m_nCurrentRow >= 0 && m_nCurrentRow < GetRowCount(false);
}

bool WebToolsListCtrl::AnyRowTicked() const
{
    return GetTickedCount() > 0;
}

// Walks all rows on each call, so take the result once rather than asking for it inside a loop
// over rows.
int WebToolsListCtrl::GetTickedCount() const
{
    int ticked = 0;
    const int rows = GetRowCount(false);
    for (int row = 0; row < rows; ++row)
        if (IsRowTicked(row))
            ++ticked;
    return ticked;
}

int WebToolsListCtrl::GetColumnCount() const
{
    return m_pHeader->GetColumnCount();
}

int WebToolsListCtrl::GetStringWidth(const CString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text.ToQString());
}

void WebToolsListCtrl::ScrollRows(int rows)
{
    // A negative count scrolls up; the scroll bar keeps the value within its range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + rows * GetRowHeight());
}

void WebToolsListCtrl::RedrawRow(int row)
{
    // The rectangle of column 0 is widened far to both sides, so the whole row is repainted
    // however the list is scrolled.
    viewport()->update(GetCellRect(row, 0).adjusted(-10000, 0, 10000, 0));
}
// Painting.

QColor WebToolsListCtrl::CellBackground(int row, int column, QColor& text) const
{
    // The first matching case wins: disabled list, selected row, disabled cell, flagged cell,
    // ticked row, plain cell. The text colour is handed back through the reference along with the
    // background returned.
    text = CP::WindowText();
    QColor back = CP::Window();
    CellState* cells = GetRowCells(row);
    const bool enabled = cells && cells[column].enabled;
    if (!m_bListEnabled)
    {
        text = CP::GreyText();
        return CP::ButtonFace();
    }
    if (IsRowInSelection(row))
    {
        // The current cell is highlighted only while the list has the focus; without it the cell
        // looks like the rest of the selected row.
        if (column == m_nCurrentColumn && hasFocus())
        {
            text = CP::HighlightText();
            return CP::Highlight();
        }
        if (!enabled)
            text = CP::GreyText();
        return CP::ButtonFace();
    }
    if (!enabled)
    {
        text = CP::GreyText();
        return CP::ButtonFace();
    }
    // Tested before the tick, so a flagged cell keeps its colour in a ticked row, whose other
    // enabled cells turn green.
    if (cells && cells[column].flagged)
        return QColor(255, 214, 117);
    if (cells && cells[TickColumn].value)
        return QColor(152, 255, 137);
    return back;
}

void WebToolsListCtrl::PaintCell(QPainter& painter, const QRect& rect, int row, int column)
{
    CellState* cells = GetRowCells(row);
    // Rows whose tick cell is disabled (the blank rows) are not drawn.
    if (!cells || !cells[TickColumn].enabled)
    {
        painter.fillRect(rect, CP::Window());
        return;
    }
    QColor text;
    const QColor back = CellBackground(row, column, text);
    painter.fillRect(rect, back);
    // A line one pixel wide at the left edge separates the columns; it must follow the background,
    // which would cover it.
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), CP::ButtonFace());
    const CellState& cell = cells[column];
    const CString cellText = GetItemText(row, column);
    const ColumnKind kind = m_pHeader->GetColumnKind(column);
    const bool enabled = m_bListEnabled && cell.enabled;
    // The tick column is drawn by its own method whatever its kind, so the cases below concern the
    // other columns.
    if (column == TickColumn)
        DrawFirstColumnCell(row, 0, painter, text, back, rect, cell.value);
    else if (kind == ColumnKind::CheckBox || kind == ColumnKind::RadioButton)
    {
        QRect box = GetCheckRect(rect.topLeft());
        // A box without a text is centred: in a cell 50 wide it starts (50 - 12) / 2 = 19 pixels
        // from the left.
        if (cellText.IsEmpty())
            box.moveLeft(rect.left() + (rect.width() - box.width()) / 2);
        if (kind == ColumnKind::CheckBox)
            CP::DrawCheckBox(painter, box, enabled, cell.value != 0);
        else
            CP::DrawRadio(painter, box, enabled, cell.value != 0);
        // The text starts 4 pixels after the box, and its width is set so that it ends at the
        // cell's last pixel.
        CP::DrawCellText(painter, QRect(box.right() + 1 + 4, rect.top(), rect.right() - box.right() - 4, rect.height()),
                         cellText, text, 0);
    }
    else if (m_pHeader->ShowsColour(column))
        CP::DrawSwatch(painter, rect, 3, cell.enabled ? GetCellColour(row, column) : text,
                       cell.enabled && IsCellColourMixed(row, column), text);
    else if (kind == ColumnKind::CustomEdit)
        DrawCustomCell(row, column, painter, text, back, rect);
    else
        CP::DrawCellText(painter, rect, cellText, text, 6);
}
