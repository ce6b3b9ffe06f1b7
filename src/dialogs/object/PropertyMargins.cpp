/*
 * Edits a frame's columns, gap, margins and, for a shaped frame, insets, on copies read in the
 * constructor. Each column is a row holding its width and the distances of its top and bottom from
 * the frame's edges, in document units; the display unit matters just for showing and typing.
 * Changing the count, gap, a margin or a width adjusts the widths of the rows, and the list is
 * then refreshed from them. OnOK first takes in what the boxes hold, then turns the rows into
 * boxes and sends them to the selection as commands in one transaction; Cancel sends nothing.
 */
#include "dialogs/object/PropertyMargins.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/text/FrameMarginsCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIHintCtrl.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

namespace {

constexpr UINT IDS_NUMBER_HEADING = 1811;
constexpr UINT IDS_WIDTH_HEADING = 1813;
constexpr UINT IDS_TOP_HEADING = 1812;
constexpr UINT IDS_BOTTOM_HEADING = 1810;
constexpr UINT IDS_FRAME_PROPERTIES = 1608;
constexpr UINT IDS_ENTER_A_NUMBER = 6758;
constexpr int kRowHeight = 18;
// Three digits, which is also the most the count box lets the user type.
constexpr int kMaxColumns = 999;
// Holds the plain value beside the formatted text, so a cell editor starts from the exact number
// and not from rounded text.
constexpr int kValueRole = Qt::UserRole;

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

// The value cells are edited in place with a unit edit in the document's
// unit; what is typed goes back to the dialog, which owns the values.
class ColumnCellEditor : public QStyledItemDelegate
{
public:
    // The dialog is also the delegate's parent, so Qt deletes the delegate along with the dialog
    // it refers to.
    ColumnCellEditor(PropertyMargins& dialog, const VCUnit& display)
        : QStyledItemDelegate(&dialog), m_dialog(dialog), m_display(display)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The number column is just the row's position and gets no editor.
        if (index.column() == PropertyMargins::Number)
            return nullptr;
        auto* edit = new VUIUnitEdit(parent);
        // The editor accepts the full int range; negative lengths are raised to 0 later, in
        // OnCellEdited.
        edit->Initialise(VCUnit(INT_MIN, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                         VCUnit(0, VCUnit::DocumentUnits), m_display);
        edit->EnableUnits();
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<VUIUnitEdit*>(editor)->SetValue(index.data(kValueRole).toInt());
    }
    // Nothing is written to the table model here. The dialog changes its row and rewrites the
    // list's items, and text that cannot be read leaves the old value standing.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* edit = static_cast<VUIUnitEdit*>(editor);
        double value = 0;
        if (!edit->GetValue(value))
            return;
        m_dialog.OnCellEdited(index.row(), PropertyMargins::Cell(index.column()), int(value),
                              int(edit->text().trimmed().size()));
    }

private:
    PropertyMargins& m_dialog;
    VCUnit m_display;
};

} // namespace

// The type of the frame picks the dialog id and whether insets are offered. A null frame leaves
// the dialog without values, and OnInitDialog then refuses to build it.
PropertyMargins::PropertyMargins(Selection* selection, Frame* frame, int unitType, QWidget* parent)
    : VCResourceDialog(dynamic_cast<ShapedFrame*>(frame) ? IDD_SHAPED : IDD, parent),
      m_pSelection(selection),
      m_pFrame(frame),
      m_Display(1, unitType),
      m_bShaped(dynamic_cast<ShapedFrame*>(frame) != nullptr)
{
    setWindowTitle(QStringLiteral("Frame Setup"));
    if (!frame)
        return;
    m_nWidth = frame->GetSize().cx;
    m_nHeight = frame->GetSize().cy;
    m_nLeftMargin = frame->GetLeftMargin();
    m_nRightMargin = frame->GetRightMargin();
    m_nGap = frame->GetColumnGap();
    m_bTextWrap = frame->GetTextWrap();
    const int height = std::abs(m_nHeight);
    // A frame with a negative height has its column boxes at negative coordinates, so they are
    // shifted to start from 0. With height -400, a box from -380 to -30 gives a top of 20 and a
    // bottom of 400 - 370 = 30. OnOK shifts the other way.
    const int shift = m_nHeight < 0 ? -m_nHeight : 0;
    for (int index = 0; index < int(frame->GetTextColumns().size()); ++index) {
        const CRect box = frame->GetColumnFlowBox(index);
        m_rows.push_back({box.right - box.left, box.top + shift, height - (box.bottom + shift)});
    }
}

PropertyMargins::~PropertyMargins() = default;

// A row outside the list reads as 0. Number counts from 1, so row 0 gives 1.
int PropertyMargins::GetCell(int row, Cell cell) const
{
    if (row < 0 || row >= GetRowCount())
        return 0;
    const Row& values = m_rows[size_t(row)];
    switch (cell) {
    case Number:
        return row + 1;
    case Width:
        return values.width;
    case Top:
        return values.top;
    case Bottom:
        return values.bottom;
    }
    return 0;
}

// A value of -1 leaves that part of the row as it is. The other columns are not fitted to a new
// width here; OnCellEdited does that.
void PropertyMargins::SetColumn(int row, int width, int top, int bottom)
{
    if (row < 0 || row >= GetRowCount())
        return;
    Row& values = m_rows[size_t(row)];
    if (width != -1)
        values.width = width;
    if (top != -1)
        values.top = top;
    if (bottom != -1)
        values.bottom = bottom;
    ShowRow(row);
}

// Shares out what the margins and the gaps between columns leave. With width 1000, gap 20 and
// margins of 50, three columns get (1000 - 40 - 100) / 3 = 286; the remainder of 2 is dropped here
// and goes to the last column in OnOK. The result is negative when gaps and margins exceed the
// width.
int PropertyMargins::EqualWidth(int columnCount) const
{
    if (columnCount <= 0)
        return 0;
    return (std::abs(m_nWidth) - m_nGap * (columnCount - 1) - m_nRightMargin - m_nLeftMargin) / columnCount;
}

VUIUnitSpinningEdit* PropertyMargins::MakeLengthEdit(UINT id, int minimum, int maximum)
{
    auto* edit = new VUIUnitSpinningEdit(this);
    edit->setObjectName(QString::number(id));
    edit->Initialise(VCUnit(minimum, VCUnit::DocumentUnits), VCUnit(maximum, VCUnit::DocumentUnits),
                     VCUnit(0, VCUnit::DocumentUnits), m_Display);
    edit->EnableUnits();
    return edit;
}

// Unreadable text or a box that was not made gives the fallback, so the stored value survives. A
// fraction is cut off.
int PropertyMargins::Read(VUIUnitSpinningEdit* edit, int fallback)
{
    double value = 0;
    return edit && edit->GetValue(value) ? int(value) : fallback;
}

BOOL PropertyMargins::OnInitDialog()
{
    if (!m_pFrame)
        return FALSE;
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    m_pCount = new VUIUnitSpinningEdit(this);
    m_pCount->setObjectName(QString::number(IDC_COLUMN_COUNT));
    m_pCount->SetUnitRange(1, kMaxColumns, VUIUnitEdit::WholeNumber);
    m_pCount->setMaxLength(3);
    auto* countLabel = new QLabel(QStringLiteral("&Number of columns:"), this);
    countLabel->setBuddy(m_pCount);
    top->addWidget(countLabel, 0, 0);
    top->addWidget(m_pCount, 0, 1);
    m_pGapEdit = MakeLengthEdit(IDC_GAP, 0, std::max(0, std::abs(m_nWidth)));
    auto* gapLabel = new QLabel(QStringLiteral("&Gap:"), this);
    gapLabel->setBuddy(m_pGapEdit);
    top->addWidget(gapLabel, 0, 2);
    top->addWidget(m_pGapEdit, 0, 3);
    layout->addLayout(top);

    m_pList = new QTableWidget(0, 4, this);
    m_pList->setObjectName(QString::number(IDC_COLUMN_LIST));
    m_pList->setHorizontalHeaderLabels({Text(IDS_NUMBER_HEADING), Text(IDS_WIDTH_HEADING), Text(IDS_TOP_HEADING),
                                        Text(IDS_BOTTOM_HEADING)});
    m_pList->verticalHeader()->hide();
    m_pList->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);
    m_pList->setItemDelegate(new ColumnCellEditor(*this, m_Display));
    // The list emits customContextMenuRequested only under this policy.
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pList->setMinimumWidth(330);
    m_pList->horizontalHeader()->resizeSection(Number, 25);
    // The three value columns share the rest of the list: (330 - 30) / 3 = 100 pixels each.
    for (int cell = Width; cell <= Bottom; ++cell)
        m_pList->horizontalHeader()->resizeSection(cell, (m_pList->minimumWidth() - 30) / 3);
    m_pList->installEventFilter(this);
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int cell) { OnHeaderClicked(cell); });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowMenu(at); });
    layout->addWidget(m_pList);

    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(
        QStringLiteral("Hint\nClick on \"Width\", \"Top\" or \"Bottom\" column headings to make multiple items equal"));
    layout->addWidget(hint);

    auto* margins = new QGridLayout;
    const int width = std::abs(m_nWidth);
    m_pLeftEdit = MakeLengthEdit(IDC_LEFT_MARGIN, 0, width);
    m_pRightEdit = MakeLengthEdit(IDC_RIGHT_MARGIN, 0, width);
    auto* leftLabel = new QLabel(QStringLiteral("&Left Margin:"), this);
    leftLabel->setBuddy(m_pLeftEdit);
    auto* rightLabel = new QLabel(QStringLiteral("&Right Margin:"), this);
    rightLabel->setBuddy(m_pRightEdit);
    margins->addWidget(leftLabel, 0, 0);
    margins->addWidget(m_pLeftEdit, 0, 1);
    margins->addWidget(rightLabel, 0, 2);
    margins->addWidget(m_pRightEdit, 0, 3);
    layout->addLayout(margins);

    // The wrap flag passes through unchanged: its box is never offered.
    auto* wrap = new QCheckBox(QStringLiteral("T&ext Will Wrap"), this);
    wrap->setObjectName(QString::number(IDC_TEXT_WRAP));
    wrap->setChecked(m_bTextWrap);
    wrap->setEnabled(false);
    wrap->hide();

    // Sides run left, top, right, bottom throughout: in m_nInsets, in the labels and in the
    // command OnOK sends. Even sides are limited by the frame's width and odd ones by its height.
    // Side 2 lands in the second grid row, below side 0.
    if (m_bShaped) {
        const CRect& padding = m_pFrame->GetPadding();
        m_nInsets[0] = padding.left;
        m_nInsets[1] = padding.top;
        m_nInsets[2] = padding.right;
        m_nInsets[3] = padding.bottom;
        auto* insets = new QGroupBox(QStringLiteral("Insets"), this);
        auto* grid = new QGridLayout(insets);
        const char* names[] = {"Le&ft:", "T&op:", "Ri&ght:", "&Bottom:"};
        for (int side = 0; side < 4; ++side) {
            const int limit = side % 2 == 0 ? std::abs(m_nWidth) : std::abs(m_nHeight);
            m_pInsetEdits[side] = MakeLengthEdit(0, 0, limit);
            m_pInsetEdits[side]->setObjectName(QStringLiteral("inset%1").arg(side));
            m_pInsetEdits[side]->SetValue(m_nInsets[side]);
            auto* label = new QLabel(QString::fromLatin1(names[side]), insets);
            label->setBuddy(m_pInsetEdits[side]);
            grid->addWidget(label, side / 2, (side % 2) * 2);
            grid->addWidget(m_pInsetEdits[side], side / 2, (side % 2) * 2 + 1);
        }
        layout->addWidget(insets);
    }

    layout->addWidget(MakeOkCancelButtons(*this));

    // Typed text is taken when the box is left or Return is pressed, a spin step at once. The
    // handlers compare with the stored value, so running one again for the same value changes no
    // widths.
    connect(m_pCount, &QLineEdit::editingFinished, this, [this] { OnColumnCountChanged(); });
    connect(m_pCount, &VUIUnitEdit::stepped, this, [this] { OnColumnCountChanged(); });
    connect(m_pGapEdit, &QLineEdit::editingFinished, this, [this] { OnGapChanged(); });
    connect(m_pGapEdit, &VUIUnitEdit::stepped, this, [this] { OnGapChanged(); });
    connect(m_pLeftEdit, &QLineEdit::editingFinished, this, [this] { OnLeftMarginChanged(); });
    connect(m_pLeftEdit, &VUIUnitEdit::stepped, this, [this] { OnLeftMarginChanged(); });
    connect(m_pRightEdit, &QLineEdit::editingFinished, this, [this] { OnRightMarginChanged(); });
    connect(m_pRightEdit, &VUIUnitEdit::stepped, this, [this] { OnRightMarginChanged(); });

    ShowRows();
    ShowValues();
    return TRUE;
}

void PropertyMargins::ShowValues()
{
    if (m_pCount)
        m_pCount->SetValue(GetRowCount());
    if (m_pGapEdit)
        m_pGapEdit->SetValue(m_nGap);
    if (m_pLeftEdit)
        m_pLeftEdit->SetValue(m_nLeftMargin);
    if (m_pRightEdit)
        m_pRightEdit->SetValue(m_nRightMargin);
}

// Does nothing before the list exists, which lets the rows be changed without a built dialog.
// Items are created the first time a row is shown and reused afterwards.
void PropertyMargins::ShowRow(int row)
{
    if (!m_pList || row < 0 || row >= m_pList->rowCount())
        return;
    for (int cell = Number; cell <= Bottom; ++cell) {
        QTableWidgetItem* item = m_pList->item(row, cell);
        if (!item) {
            item = new QTableWidgetItem;
            if (cell == Number)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_pList->setItem(row, cell, item);
        }
        const int value = GetCell(row, Cell(cell));
        item->setData(kValueRole, value);
        item->setText(cell == Number ? QString::number(value) : VUIUnitEdit::FormatValue(value, m_Display));
    }
}

void PropertyMargins::ShowRows()
{
    if (!m_pList)
        return;
    // The list gets its rows first, because ShowRow skips a row the list does not have.
    m_pList->setRowCount(GetRowCount());
    for (int row = 0; row < GetRowCount(); ++row)
        ShowRow(row);
}

// Brings the count into 1 to 999 and gives every column the same width, so widths set one by one
// are lost. Going from three columns to two in a frame of width 1000 with gap 20 and margins of 50
// makes each (1000 - 20 - 100) / 2 = 440.
void PropertyMargins::SetColumnCount(int count)
{
    if (count <= 0)
        count = 1;
    count = std::min(count, kMaxColumns);
    const int width = EqualWidth(count);
    for (Row& row : m_rows)
        row.width = width;
    while (GetRowCount() < count) {
        // A new column takes its top and bottom from the one before it; surplus columns are
        // dropped from the end.
        const Row before = m_rows.empty() ? Row{0, 0, 0} : m_rows.back();
        m_rows.push_back({width, before.top, before.bottom});
    }
    m_rows.resize(size_t(count));
    ShowRows();
}

// Returns false when the count cannot be read, which stops OnOK; the focus then goes back to the
// box with its text selected.
bool PropertyMargins::OnColumnCountChanged(bool report)
{
    // Closing by Cancel can take the focus from the box and end its editing; the flag keeps bad
    // text from pulling the focus back at that point.
    if (m_bCancelling || !m_pCount)
        return true;
    double value = 0;
    if (!m_pCount->GetValue(value)) {
        // Only OK says so: a message while the focus leaves would take the
        // focus away again.
        if (report)
            VUIDlgUtils::InvalidInput(m_pCount, IDS_ENTER_A_NUMBER);
        m_pCount->setFocus();
        m_pCount->selectAll();
        return false;
    }
    const int count = std::max(1, int(value));
    // An unchanged count must not reach SetColumnCount, which would make all the widths equal
    // again.
    if (count != GetRowCount())
        SetColumnCount(count);
    // Shows the count really in use, so an entry of 0 turns into 1.
    m_pCount->SetValue(GetRowCount());
    return true;
}

// Spreads the change of the n - 1 gaps over all n columns so the total stays about the same. Going
// from 20 to 50 with three columns changes each width by -30 * 2 / 3 = -20, and the 60 taken
// matches what the two gaps gained. A single column has no gap, so the value is just stored.
void PropertyMargins::OnGapChanged()
{
    const int gap = Read(m_pGapEdit, m_nGap);
    const int n = GetRowCount();
    if (n >= 2 && gap != m_nGap) {
        const int change = (m_nGap - gap) * (n - 1) / n;
        for (Row& row : m_rows)
            row.width += change;
        ShowRows();
    }
    m_nGap = gap;
}

void PropertyMargins::OnLeftMarginChanged()
{
    const int margin = Read(m_pLeftEdit, m_nLeftMargin);
    if (!m_rows.empty() && margin != m_nLeftMargin) {
        // The first column alone pays for the left margin: raising it from 50 to 80 narrows that
        // column by 30 and leaves the others where they were.
        m_rows.front().width += m_nLeftMargin - margin;
        ShowRow(0);
    }
    m_nLeftMargin = margin;
}

void PropertyMargins::OnRightMarginChanged()
{
    const int margin = Read(m_pRightEdit, m_nRightMargin);
    if (!m_rows.empty() && margin != m_nRightMargin) {
        // The right margin is balanced by the last column in the same way.
        m_rows.back().width += m_nRightMargin - margin;
        ShowRow(GetRowCount() - 1);
    }
    m_nRightMargin = margin;
}

// Makes one value the same in all rows: widths by an even split of the frame, tops and bottoms
// after the first row. A click on the number heading changes no value.
void PropertyMargins::OnHeaderClicked(int cell)
{
    if (m_rows.empty())
        return;
    const Row first = m_rows.front();
    const int equal = EqualWidth(GetRowCount());
    for (Row& row : m_rows) {
        if (cell == Width)
            row.width = equal;
        else if (cell == Top)
            row.top = first.top;
        else if (cell == Bottom)
            row.bottom = first.bottom;
    }
    ShowRows();
}

void PropertyMargins::OnCellEdited(int row, Cell cell, int value, int textLength)
{
    if (row < 0 || row >= GetRowCount() || cell == Number)
        return;
    // Raising negatives to 0 also keeps a typed -1 from reaching SetColumn, where it means leave
    // unchanged.
    value = std::max(0, value);
    SetColumn(row, cell == Width ? value : -1, cell == Top ? value : -1, cell == Bottom ? value : -1);
    if (cell != Width || textLength <= 0)
        return;
    // The columns are fitted into the free width again.
    int free = std::abs(m_nWidth) - m_nGap * (GetRowCount() - 1) - m_nRightMargin - m_nLeftMargin;
    // Columns claim the free width from left to right, and one that asks for too much gets what is
    // left. With 880 free and two columns of 440, setting the first to 600 cuts the second to 280.
    for (Row& column : m_rows) {
        if (column.width > free) {
            column.width = std::max(0, free);
            free = 0;
        } else {
            free -= column.width;
        }
    }
    // Width left over goes to the last column: with 880 free, setting the first of two 440 columns
    // to 300 widens the second to 580. A single column gets a second one beside it instead: with
    // 900 free and gap 20, typing 500 leaves 400 and adds a column of 380 with top and bottom 0.
    if (free > 0) {
        if (GetRowCount() == 1)
            m_rows.push_back({free - m_nGap, 0, 0});
        else
            m_rows.back().width += free;
    }
    ShowRows();
    // The count box has to follow, as a column may have been added.
    if (m_pCount)
        m_pCount->SetValue(GetRowCount());
}

// Sorted, because the selection model gives the rows in no promised order.
std::vector<int> PropertyMargins::SelectedRows() const
{
    std::vector<int> rows;
    if (!m_pList)
        return rows;
    for (const QModelIndex& index : m_pList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection. Whole rows are selected, since SelectedRows reports a row only when all
// its cells are.
void PropertyMargins::SelectRows(const std::vector<int>& rows)
{
    if (!m_pList)
        return;
    m_pList->clearSelection();
    for (const int row : rows)
        m_pList->selectionModel()->select(m_pList->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Two or more selected rows can be evened out; a single one can be deleted, unless it is the only
// column left.
std::vector<UINT> PropertyMargins::GetMenuCommands() const
{
    const size_t selected = SelectedRows().size();
    if (selected >= 2)
        return {ID_SET_WIDTHS_EQUAL, ID_SET_TOPS_LOWEST, ID_SET_TOPS_HIGHEST, ID_SET_BOTTOMS_LOWEST,
                ID_SET_BOTTOMS_HIGHEST};
    if (selected == 1 && GetRowCount() > 1)
        return {ID_DELETE_COLUMN};
    return {};
}

// Checks the selection again for itself, so an id that does not fit the selected rows changes
// nothing.
void PropertyMargins::OnMenuCommand(UINT id)
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty())
        return;
    if (id == ID_DELETE_COLUMN) {
        if (selected.size() != 1 || GetRowCount() < 2)
            return;
        const int row = selected.front();
        // When two columns become one, the gap between them is freed as well: 440 and 440 with gap
        // 20 leave one column of 900.
        const int freed = m_rows[size_t(row)].width + (GetRowCount() == 2 ? m_nGap : 0);
        m_rows.erase(m_rows.begin() + row);
        // Taken after the erase, so deleting the last column gives its width to the neighbour on
        // its left.
        m_rows.back().width += freed;
        ShowRows();
        if (m_pCount)
            m_pCount->SetValue(GetRowCount());
        return;
    }
    if (selected.size() < 2)
        return;
    // A wide sum, as many int widths added up could overflow an int.
    long long sum = 0;
    int lowestTop = INT_MAX, highestTop = INT_MIN, lowestBottom = INT_MAX, highestBottom = INT_MIN;
    for (const int row : selected) {
        const Row& values = m_rows[size_t(row)];
        sum += values.width;
        // Lowest and highest compare the stored distances, not places on the page: the lowest top
        // is the one nearest the frame's top edge.
        lowestTop = std::min(lowestTop, values.top);
        highestTop = std::max(highestTop, values.top);
        lowestBottom = std::min(lowestBottom, values.bottom);
        highestBottom = std::max(highestBottom, values.bottom);
    }
    for (const int row : selected) {
        Row& values = m_rows[size_t(row)];
        switch (id) {
        case ID_SET_WIDTHS_EQUAL:
            // The mean keeps the selected columns' total apart from the cut remainder: 100 and 201
            // both become 150.
            values.width = int(sum / (long long)selected.size());
            break;
        case ID_SET_TOPS_LOWEST:
            values.top = lowestTop;
            break;
        case ID_SET_TOPS_HIGHEST:
            values.top = highestTop;
            break;
        case ID_SET_BOTTOMS_LOWEST:
            values.bottom = lowestBottom;
            break;
        case ID_SET_BOTTOMS_HIGHEST:
            values.bottom = highestBottom;
            break;
        default:
            break;
        }
    }
    ShowRows();
}

void PropertyMargins::ShowMenu(const QPoint& at)
{
    const std::vector<UINT> commands = GetMenuCommands();
    // With no command to offer, no empty menu pops up.
    if (commands.empty() || !m_pList)
        return;
    QMenu menu(this);
    for (const UINT id : commands) {
        const char* text = "";
        switch (id) {
        case ID_SET_WIDTHS_EQUAL:
            text = "Set Widths Equal";
            break;
        case ID_SET_TOPS_LOWEST:
            text = "Set Tops to Lowest";
            break;
        case ID_SET_TOPS_HIGHEST:
            text = "Set Tops to Highest";
            break;
        case ID_SET_BOTTOMS_LOWEST:
            text = "Set Bottoms to Lowest";
            break;
        case ID_SET_BOTTOMS_HIGHEST:
            text = "Set Bottoms to Highest";
            break;
        case ID_DELETE_COLUMN:
            text = "Delete Column";
            break;
        default:
            break;
        }
        menu.addAction(QString::fromLatin1(text), this, [this, id] { OnMenuCommand(id); });
    }
    // The list reports the position relative to its viewport, so the viewport does the mapping to
    // the screen.
    menu.exec(m_pList->viewport()->mapToGlobal(at));
}

bool PropertyMargins::eventFilter(QObject* watched, QEvent* event)
{
    // Tab in the list starts editing its first row.
    if (watched == m_pList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && m_pList->rowCount() > 0) {
        // Starts at the width, as the number cell cannot be edited. Returning true swallows the
        // key, so Tab does not also move the focus on.
        m_pList->setCurrentCell(0, Width);
        m_pList->editItem(m_pList->item(0, Width));
        return true;
    }
    return VCResourceDialog::eventFilter(watched, event);
}

void PropertyMargins::OnOK()
{
    // The count comes first because the gap and margin steps below work on the final set of rows.
    if (!OnColumnCountChanged(true))
        return;
    // What the margin and gap boxes hold counts even when they were not left.
    OnGapChanged();
    OnLeftMarginChanged();
    OnRightMarginChanged();
    for (int side = 0; side < 4; ++side)
        m_nInsets[side] = std::max(0, Read(m_pInsetEdits[side], m_nInsets[side]));
    auto* document = m_pSelection ? dynamic_cast<DornelDoc*>(m_pSelection->GetDocument()) : nullptr;
    // Without a document or a frame there is nothing to apply to, and the dialog still closes with
    // OK.
    if (!document || !m_pFrame) {
        EndDialog(IDOK);
        return;
    }
    {
        CmdTransaction transaction(document, LoadResString(IDS_FRAME_PROPERTIES));
        const int n = GetRowCount();
        // Sets the count and gap before the loop sends boxes that name their column by index.
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(n, m_nGap, m_bTextWrap)),
                                   m_pSelection);
        const int width = std::abs(m_nWidth);
        const int height = std::abs(m_nHeight);
        const int shiftX = m_nWidth < 0 ? m_nWidth : 0;
        const int shiftY = m_nHeight < 0 ? m_nHeight : 0;
        // The range the columns may fill, in the frame's own coordinates. For width 1000 and
        // margins of 50 it runs from 50 to 950; for width -1000 it runs from -950 to -50.
        const int limit = width - m_nRightMargin + shiftX;
        int x = m_nLeftMargin + shiftX;
        for (int row = 0; row < n; ++row) {
            const Row& values = m_rows[size_t(row)];
            CRect column(x, std::max(0, values.top) + shiftY, x + std::max(0, values.width),
                         height - std::max(0, values.bottom) + shiftY);
            // The last column is stretched or cut to end at the limit, which absorbs rounding:
            // three columns of 286 with gap 20 start at 50, 356 and 662, and the last ends at 950
            // instead of 948. An earlier column that passes the limit is cut there too, and the
            // one after it starts at the limit with no width.
            if (column.right <= limit && row + 1 < n) {
                x = column.right + m_nGap;
            } else {
                column.right = limit;
                x = limit;
            }
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(row, column)), m_pSelection);
        }
        if (m_bShaped)
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(
                                           m_nInsets[0], m_nInsets[1], m_nInsets[2], m_nInsets[3])),
                                       m_pSelection);
        EndDialog(IDOK);
    }
}

void PropertyMargins::OnCancel()
{
    // Set before the dialog closes, since closing can end the editing of the count box and run
    // OnColumnCountChanged.
    m_bCancelling = true;
    EndDialog(IDCANCEL);
}
