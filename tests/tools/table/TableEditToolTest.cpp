#include "TableEditToolFixture.h"

namespace {

// What the scripted insert dialog answers.
struct InsertScript
{
    bool ok = true;
    int count = 2;
    bool before = false;
    bool columns = false;
};
InsertScript g_insert;

class ScriptedInsertDlg : public CObject, public ITableInsertDlg
{
    DECLARE_DYNCREATE(ScriptedInsertDlg)
public:
    void SetColumns(bool columns) override { g_insert.columns = columns; }
    bool Run() override { return g_insert.ok; }
    int GetCount() const override { return g_insert.count; }
    bool IsBefore() const override { return g_insert.before; }
};
IMPLEMENT_DYNCREATE(ScriptedInsertDlg, CObject)

void RegisterScriptedInsert()
{
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedInsertDlg);
        copy.m_lpszClassName = "TableInsertRequest";
        return copy;
    }();
    static const bool once = (CRuntimeClass::Register(&named), true);
    (void)once;
}

// What the scripted cell properties sheet and auto-format dialog answer.
struct FormatScript
{
    bool ok = true;
    std::unique_ptr<VorelGDI::CFill> fill;
    CRect margins;
    BYTE mask = 0;
    Table::CRange shown;
    const Table::TableFormat* format = nullptr;
    bool applyAll = true;
    // The borders to set, each given the same line.
    int borderParts = 0;
    std::unique_ptr<VorelGDI::CLineStyle> borderStyle;
    std::unique_ptr<VorelGDI::CFill> borderFill;
};
FormatScript g_format;

class ScriptedCellPropertiesDlg : public CObject, public ITableCellPropertiesDlg
{
    DECLARE_DYNCREATE(ScriptedCellPropertiesDlg)
public:
    bool Run(TableObject&, const Table::CRange& block) override
    {
        g_format.shown = block;
        return g_format.ok;
    }
    const VorelGDI::CFill* GetFill() const override { return g_format.fill.get(); }
    const VorelGDI::CFill* GetTransparency() const override { return nullptr; }
    int GetBorderParts() const override { return g_format.borderParts; }
    const VorelGDI::CLineStyle* GetBorderStyle(int) const override { return g_format.borderStyle.get(); }
    const VorelGDI::CFill* GetBorderFill(int) const override { return g_format.borderFill.get(); }
    CRect GetMargins() const override { return g_format.margins; }
    BYTE GetMarginMask() const override { return g_format.mask; }
    int GetRotation() const override { return 0; }
    bool IsRotationChanged() const override { return false; }
};
IMPLEMENT_DYNCREATE(ScriptedCellPropertiesDlg, CObject)

class ScriptedAutoFormatDlg : public CObject, public ITableAutoFormatDlg
{
    DECLARE_DYNCREATE(ScriptedAutoFormatDlg)
public:
    bool Run(DornelDoc*, bool, const Table::TableFormat*) override { return g_format.ok; }
    const Table::TableFormat* GetFormat() const override { return g_format.format; }
    bool IsApplyAll() const override { return g_format.applyAll; }
};
IMPLEMENT_DYNCREATE(ScriptedAutoFormatDlg, CObject)

void RegisterScriptedFormatDialogs()
{
    static CRuntimeClass properties = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedCellPropertiesDlg);
        copy.m_lpszClassName = "TableCellPropertiesRequest";
        return copy;
    }();
    static CRuntimeClass autoFormat = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedAutoFormatDlg);
        copy.m_lpszClassName = "TableAutoFormatRequest";
        return copy;
    }();
    static const bool once = (CRuntimeClass::Register(&properties), CRuntimeClass::Register(&autoFormat), true);
    (void)once;
}

} // namespace

// Each part of the bars and of the table gives its state, cursor and
// status text; dividers win over segments, the column bar over the row bar.
TEST_F(TableEditToolTest, HoverGivesEachPartItsState)
{
    ASSERT_NE(Tool(), nullptr);
    struct Row
    {
        const char* name;
        std::function<CPoint()> point;
        int state;
        Qt::CursorShape cursor;
        const char* status;
    };
    const int px = Pixel();
    const int barMiddle = -2 * px - 8 * px;
    const int rowBar = -2 * px - 3 * px;
    const std::vector<Row> rows = {
        {"column segment", [&] { return At(kColumn / 4, barMiddle); }, TableEditTool::StateSelectColumns,
         Qt::PointingHandCursor, "|Click| to select column"},
        {"column divider", [&] { return At(kColumn + px, barMiddle); }, TableEditTool::StateResizeColumn,
         Qt::SizeHorCursor, "Column Width:: "},
        {"column knob", [&] { return At(kColumn - 8 * px, barMiddle); }, TableEditTool::StateColumnMenu,
         Qt::PointingHandCursor, "|Click| to select column"},
        {"column add button", [&] { return At(4 * kColumn + 6 * px, barMiddle); }, TableEditTool::StateAddColumns,
         Qt::PointingHandCursor, "Add columns to the table"},
        {"row segment", [&] { return At(rowBar, kRow / 2); }, TableEditTool::StateSelectRows,
         Qt::PointingHandCursor, "|Click| to select row"},
        {"row divider", [&] { return At(rowBar, 2 * kRow - px); }, TableEditTool::StateResizeRow, Qt::SizeVerCursor,
         "Row Height:: "},
        {"row add button", [&] { return At(rowBar, 4 * kRow + 6 * px); }, TableEditTool::StateAddRows,
         Qt::PointingHandCursor, "Add rows to the table"},
        // Where the row bar's top divider and the column bar's corner meet,
        // the column bar is asked first.
        {"cell text", [&] { return InCell(3, 3); }, TextEditTool::StateOverText, Qt::IBeamCursor, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hover(row.point());
        EXPECT_EQ(Tool()->GetHitState(), row.state);
        QCursor cursor;
        ASSERT_TRUE(Tool()->GetCursor(cursor));
        EXPECT_EQ(cursor.shape(), row.cursor);
        CString status;
        if (row.status) {
            ASSERT_TRUE(Tool()->GetStatusText(status));
            EXPECT_TRUE(status.ToQString().startsWith(QString::fromUtf8(row.status))) << status.ToQString().toStdString();
        }
    }
}

// The first press moves the range to the cell under the pointer; Escape
// selects the whole table; a drag along the row bar keeps whole rows.
TEST_F(TableEditToolTest, PressesAndDragsSelectCellsRowsAndColumns)
{
    Harness().Click(InCell(3, 2));
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(3, 2, 4, 3));
    const int rowBar = -5 * Pixel();
    Harness().Drag(At(rowBar, kRow / 2), At(rowBar, 2 * kRow + kRow / 2));
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(0, 0, 4, 3));
    const int barMiddle = -10 * Pixel();
    Harness().Drag(At(kColumn + kColumn / 4, barMiddle), At(2 * kColumn + kColumn / 4, barMiddle));
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(1, 0, 3, 4));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Range(), Table().GetCellRange());
}

// A drag that starts in a cell's text and goes on into other cells selects
// the cells it spans, across rows too, whether or not the cells hold text.
TEST_F(TableEditToolTest, ADragFromCellToCellSelectsTheCellsBetween)
{
    struct Case
    {
        const char* name;
        CPoint from, to;
        Table::CRange range;
    };
    Table().GetCell(0, 3)->SetText(CString());
    Table().GetCell(2, 3)->SetText(CString());
    m_table->Recompose();
    const Case cases[] = {
        {"along a row", InCell(0, 0), InCell(2, 0), Table::CRange(0, 0, 3, 1)},
        {"down and across", InCell(3, 2), InCell(2, 3), Table::CRange(2, 2, 4, 4)},
        {"between empty cells", InCell(0, 3), InCell(2, 3), Table::CRange(0, 3, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness().Click(c.from);
        Harness().Settle();
        Harness().Drag(c.from, c.to);
        Harness().Settle();
        EXPECT_EQ(Range(), c.range);
    }
}

// With the whole table selected by Escape, a click into a cell enters it
// for typing, whether the cell holds text or is empty.
TEST_F(TableEditToolTest, AClickAfterEscapeEntersTheCell)
{
    Table().GetCell(3, 3)->SetText(CString());
    m_table->Recompose();
    View().RedrawAll(true);
    struct Row
    {
        const char* name;
        int column, row;
        CPoint click;
    };
    const Row rows[] = {
        {"a cell with text", 1, 2, InCell(1, 2)},
        {"an empty cell", 3, 3, InCell(3, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Harness().Click(InCell(0, 0));
        Harness().Settle();
        Key(Qt::Key_Escape);
        ASSERT_EQ(Range(), Table().GetCellRange());
        ASSERT_TRUE(View().GetSelection()->IsObjectLevel());
        const CString before = Table().GetCell(row.column, row.row)->GetText();
        Harness().Click(row.click);
        Harness().Settle();
        ASSERT_TRUE(Tool());
        EXPECT_FALSE(View().GetSelection()->IsObjectLevel());
        EXPECT_EQ(Range(), Table::CRange(row.column, row.row, row.column + 1, row.row + 1));
        Harness().KeyClicks(QStringLiteral("z"));
        Harness().Settle();
        EXPECT_EQ(Table().GetCell(row.column, row.row)->GetText().GetLength(), before.GetLength() + 1);
        EXPECT_TRUE(Table().GetCell(row.column, row.row)->GetText().ToQString().contains(u'z'));
    }
}

// A right press inside the selected range keeps it, so that the menu acts
// on it; outside it the cell under the pointer is selected first.
TEST_F(TableEditToolTest, RightPressKeepsTheRangeItIsIn)
{
    Harness().Click(InCell(0, 0));
    Harness().Settle();
    Tool()->SelectCells(2, 2, Table::CRange(2, 2, 4, 4), false, true, true);
    Harness().Press(InCell(3, 3), Qt::RightButton);
    Harness().Release(InCell(3, 3), Qt::RightButton);
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(2, 2, 4, 4));
    Harness().Press(InCell(0, 3), Qt::RightButton);
    Harness().Release(InCell(0, 3), Qt::RightButton);
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(0, 3, 1, 4));
}

// Tab steps over the covered places of merged cells, each cell once;
// Shift+Tab goes back; arrows with several cells grow and shrink the range
// around the current cell.
TEST_F(TableEditToolTest, TabAndArrowsMoveOverMerges)
{
    Harness().Click(InCell(0, 1));
    Harness().Settle();
    std::vector<CPoint> visited;
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Tab);
        visited.push_back(Current());
    }
    EXPECT_EQ(visited, (std::vector<CPoint>{CPoint(1, 1), CPoint(3, 1), CPoint(0, 2)}));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Current(), CPoint(3, 1));
    // Three columns with the current cell in the middle: Shift+Right
    // shrinks from the left first.
    Tool()->SelectCells(1, 3, Table::CRange(0, 3, 3, 4), false, true, true);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Range(), Table::CRange(1, 3, 3, 4));
}

// Tab is the page view's: with the focus in the view's drawing area, as a
// click leaves it, and other widgets beside it in the window, Tab and
// Shift+Tab move between the cells instead of taking the focus away.
TEST_F(TableEditToolTest, TabStaysInTheViewBesideOtherWidgets)
{
    QLineEdit beside;
    beside.setParent(View().window());
    beside.show();
    Harness().Click(InCell(0, 1));
    Harness().Settle();
    QWidget* area = View().viewport();
    area->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(area, Qt::Key_Tab);
    Harness().Settle();
    EXPECT_EQ(Current(), CPoint(1, 1));
    QTest::keyClick(area, Qt::Key_Tab);
    Harness().Settle();
    EXPECT_EQ(Current(), CPoint(3, 1));
    SetScriptedModifiers(Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Backtab, Qt::ShiftModifier);
    SetScriptedModifiers(Qt::NoModifier);
    Harness().Settle();
    EXPECT_EQ(Current(), CPoint(1, 1));
    EXPECT_FALSE(beside.hasFocus());
}

// Delete on whole rows holding text clears them (one step); a second
// Delete removes the now empty rows (one more step); undo gives back each.
TEST_F(TableEditToolTest, DeleteClearsRowsThenDeletesThem)
{
    const std::string start = Dump();
    Tool()->SelectCells(0, 2, Table::CRange(0, 2, 4, 4), false, true, true);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Table().GetRowCount(), 4);
    EXPECT_TRUE(Table().GetCell(0, 3)->GetText().IsEmpty());
    const std::string cleared = Dump();
    Tool()->SelectCells(0, 2, Table::CRange(0, 2, 4, 4), false, true, true);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Table().GetRowCount(), 2);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, cleared, Dump());
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, start, Dump());
}

// Ctrl on an inner divider keeps the table's width; without it the table
// grows; each drag is one undo step.
TEST_F(TableEditToolTest, DividerDragsResizeInOneStep)
{
    const int barMiddle = -10 * Pixel();
    const std::string before = Dump();
    SetScriptedModifiers(Qt::ControlModifier);
    Harness().Drag(At(kColumn, barMiddle), At(kColumn + 12000, barMiddle), Qt::LeftButton, Qt::ControlModifier);
    SetScriptedModifiers(Qt::NoModifier);
    Harness().Settle();
    EXPECT_EQ(Table().GetColWidth(0), kColumn + 12000);
    EXPECT_EQ(Table().GetColPosX().Get(4), 4 * kColumn);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    Harness().Drag(At(kColumn, barMiddle), At(kColumn + 12000, barMiddle));
    Harness().Settle();
    EXPECT_EQ(Table().GetColPosX().Get(4), 4 * kColumn + 12000);
}

// Over the edited range: its fill handle in the bottom-right corner, its
// border band, and the text inside; each with its cursor and status.
TEST_F(TableEditToolTest, HoverOverTheRangeGivesItsHandleAndBorder)
{
    Harness().Click(InCell(0, 3));
    Harness().Settle();
    ASSERT_EQ(Range(), Table::CRange(0, 3, 1, 4));
    const int px = Pixel();
    struct Row
    {
        const char* name;
        CPoint point;
        int state;
        Qt::CursorShape cursor;
        const char* status;
    };
    const Row rows[] = {
        {"fill handle", At(kColumn - 4 * px, 4 * kRow - 4 * px), TableEditTool::StateFill, Qt::CrossCursor,
         "|Click-drag| outside selection"},
        {"left border", At(1000, 3 * kRow + kRow / 2), TableEditTool::StateMoveCells, Qt::SizeAllCursor, nullptr},
        {"top border", At(kColumn / 2, 3 * kRow + 1000), TableEditTool::StateMoveCells, Qt::SizeAllCursor, nullptr},
        {"inside", InCell(0, 3), TextEditTool::StateOverText, Qt::IBeamCursor, nullptr},
        {"another cell", InCell(2, 3), TextEditTool::StateOverText, Qt::IBeamCursor, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Hover(row.point);
        EXPECT_EQ(Tool()->GetHitState(), row.state);
        QCursor cursor;
        ASSERT_TRUE(Tool()->GetCursor(cursor));
        EXPECT_EQ(cursor.shape(), row.cursor);
        if (row.status) {
            CString status;
            ASSERT_TRUE(Tool()->GetStatusText(status));
            EXPECT_TRUE(status.ToQString().startsWith(QString::fromUtf8(row.status))) << status.ToQString().toStdString();
        }
    }
}

// A row knob lies outside the row bar: it is hit only once the pointer has
// crossed its row's segment.
TEST_F(TableEditToolTest, ARowKnobIsHitOnlyFromItsSegment)
{
    const int rowBar = -5 * Pixel();
    // The knob of row 2 stands right of the bar at the row's top.
    const CPoint knob = At(Pixel(), 2 * kRow + 3 * Pixel());
    Hover(At(0, 2 * kRow + kRow / 2));
    Hover(knob);
    EXPECT_NE(Tool()->GetHitState(), TableEditTool::StateRowMenu);
    Hover(At(rowBar, 2 * kRow + kRow / 2));
    ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateSelectRows);
    Hover(knob);
    EXPECT_EQ(Tool()->GetHitState(), TableEditTool::StateRowMenu);
}

// The table's left edge: dragged right, the object moves so that its right
// edge stays, as one undo step.
TEST_F(TableEditToolTest, ALeftEdgeDragKeepsTheRightEdgeInOneStep)
{
    const int barMiddle = -10 * Pixel();
    const std::string before = Dump();
    const int steps = Document().GetCmdStack()->UndoSize();
    auto rightEdge = [&] {
        CRect box = Table().GetBBox();
        m_table->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        return box.right;
    };
    const int right = rightEdge();
    Hover(At(0, barMiddle));
    ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateResizeColumn);
    Harness().Drag(At(0, barMiddle), At(10000, barMiddle));
    Harness().Settle();
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
    EXPECT_NEAR(Table().GetColWidth(0), kColumn - 10000, Pixel());
    EXPECT_NEAR(rightEdge(), right, Pixel());
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

// A table of one row grows from its row add button but never loses that
// row, even when it is empty and the pointer goes far up.
TEST_F(TableEditToolTest, AOneRowTableGrowsButKeepsItsRow)
{
    Table().SetRangeBreaks(Table::CRange(1, 1, 3, 2), false);
    Table().DelY(3, 1);
    for (int x = 0; x < 4; ++x)
        Table().GetCell(x, 0)->SetText(CString());
    m_table->Recompose();
    View().RedrawAll(true);
    Harness().Settle();
    ASSERT_EQ(Table().GetRowCount(), 1);
    const int rowBar = -5 * Pixel();
    const CPoint button = At(rowBar, kRow + 6 * Pixel());
    const int steps = Document().GetCmdStack()->UndoSize();
    Hover(button);
    ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateAddRows);
    Harness().Drag(button, At(rowBar, -3 * kRow));
    Harness().Settle();
    EXPECT_EQ(Table().GetRowCount(), 1);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps);
    Hover(button);
    Harness().Drag(button, At(rowBar, 3 * kRow + kRow / 3));
    Harness().Settle();
    EXPECT_EQ(Table().GetRowCount(), 3);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
}

// Scrolled so that the table's top is above the window, the column bar
// stays at the window's top while rows remain below it.
TEST_F(TableEditToolTest, TheColumnBarSticksToTheWindowTop)
{
    View().ScrollTo(CPoint(kLeft - 40000, kTop + kRow + kRow / 2), true);
    Harness().Settle();
    const CPoint top = Harness().ToPaper(QPoint(0, 0));
    ASSERT_GT(top.y, kTop);
    const CPoint inBar = Harness().ToPaper(QPoint(Harness().ToClient(At(kColumn / 4, 0)).x(), 8));
    Hover(inBar);
    EXPECT_EQ(Tool()->GetHitState(), TableEditTool::StateSelectColumns);
    Harness().Click(inBar);
    Harness().Settle();
    EXPECT_EQ(Range(), Table::CRange(0, 0, 1, 4));
}

// The fill handle: a diagonal drag extends along the larger movement only,
// as a series, or with Shift as copies; one undo step each.
TEST_F(TableEditToolTest, FillHandleDragsFillTheRange)
{
    struct Row
    {
        const char* name;
        CPoint to;
        Qt::KeyboardModifiers modifiers;
        const char16_t* cell30;
        const char16_t* cell03;
    };
    const Row rows[] = {
        {"diagonal, mostly right", CPoint(3 * kColumn + 3 * kColumn / 4, kRow + kRow / 3), Qt::NoModifier, u"Thu", u"A4"},
        {"down as a series", CPoint(kColumn / 2, 3 * kRow + 3 * kRow / 4), Qt::NoModifier, u"D1", u"Thu"},
        {"down with Shift copies", CPoint(kColumn / 2, 3 * kRow + 3 * kRow / 4), Qt::ShiftModifier, u"D1", u"Mon"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table().SetRangeBreaks(Table().GetCellRange(), false);
        Table().GetCell(0, 0)->SetText(CString(u"Mon"));
        m_table->Recompose();
        Tool()->SelectCells(0, 0, Table::CRange(0, 0, 1, 1), false, true, true);
        Harness().Settle();
        const std::string before = Dump();
        CRect handle;
        ASSERT_TRUE(Tool()->GetFillHandleRect(handle));
        const CPoint from = At(handle.CenterPoint().x, handle.CenterPoint().y);
        Hover(from);
        ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateFill);
        SetScriptedModifiers(row.modifiers);
        Harness().Drag(from, At(row.to.x, row.to.y), Qt::LeftButton, row.modifiers);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
        EXPECT_EQ(Table().GetCell(3, 0)->GetText(), CString(row.cell30));
        EXPECT_EQ(Table().GetCell(0, 3)->GetText(), CString(row.cell03));
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}

// The row add button: less than one last-row height adds nothing, each
// further height one row, all in one undo step; dragged up it takes empty
// rows off the end and stops at a row holding text.
TEST_F(TableEditToolTest, AddButtonDragsAddAndRemoveRows)
{
    const int rowBar = -5 * Pixel();
    const CPoint button = At(rowBar, 4 * kRow + 6 * Pixel());
    struct Row
    {
        const char* name;
        int toY;
        int rows;
    };
    const Row rows[] = {
        {"less than a row", 4 * kRow + kRow / 2, 4},
        {"two rows and a bit", 4 * kRow + 2 * kRow + kRow / 3, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = Dump();
        const int steps = Document().GetCmdStack()->UndoSize();
        Hover(button);
        ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateAddRows);
        Harness().Drag(button, At(rowBar, row.toY));
        Harness().Settle();
        EXPECT_EQ(Table().GetRowCount(), row.rows);
        if (row.rows != 4) {
            EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
            ASSERT_TRUE(Document().GetCmdStack()->Undo());
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
        }
    }
    // Rows 3 and 4 empty, row 2 holding text: dragged far up, only the
    // empty ones go.
    for (int x = 0; x < 4; ++x) {
        Table().GetCell(x, 2)->SetText(CString());
        Table().GetCell(x, 3)->SetText(CString());
    }
    m_table->Recompose();
    Hover(button);
    Harness().Drag(button, At(rowBar, kRow / 2));
    Harness().Settle();
    EXPECT_EQ(Table().GetRowCount(), 2);
}

// A grouped number typed into a cell loses the user locale's separators
// when the cell is left, and takes the Comma format; one undo step.
TEST_F(TableEditToolTest, LeavingACellNormalisesThousands)
{
    struct Row
    {
        const char* name;
        QLocale::Language language;
        const char* typed;
        const char16_t* kept;
        bool formatted;
    };
    const Row rows[] = {
        {"English grouping", QLocale::English, "1,234,567", u"1234567", true},
        {"English decimal point", QLocale::English, "1.234", u"1.234", false},
        {"German grouping", QLocale::German, "1.234", u"1234", true},
        {"German decimal comma", QLocale::German, "1234,5", u"1234,5", false},
    };
    const QLocale saved;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocale::setDefault(QLocale(row.language));
        Table::CTableFormatter::UpdateLocale();
        Table::CCell* cell = Table().GetCell(3, 3);
        Tool()->SelectCell(cell, true, true);
        Harness().KeyClicks(QString::fromUtf8(row.typed));
        Harness().Settle();
        const int steps = Document().GetCmdStack()->UndoSize();
        Key(Qt::Key_Tab);
        // A grouped number is a field of the number, shown grouped again.
        EXPECT_EQ(Tool()->GetFormulaBarText(cell), CString(row.kept));
        EXPECT_EQ(cell->ContainsExpression(), row.formatted);
        EXPECT_EQ(cell->GetFormat() != nullptr, row.formatted);
        if (row.formatted)
            EXPECT_EQ(cell->GetText(), CString(QString::fromUtf8(row.typed)));
        EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + (row.formatted ? 1 : 0));
        cell->SetFormat(nullptr);
        cell->SetText(CString());
    }
    QLocale::setDefault(saved);
    Table::CTableFormatter::UpdateLocale();
}

// Insert Rows and Insert Columns ask how many and where; after a merged
// cell means after its last line; each insertion is one undo step.
TEST_F(TableEditToolTest, InsertCommandsAskAndInsert)
{
    RegisterScriptedInsert();
    Tool()->SelectCells(1, 1, Table::CRange(1, 1, 2, 2), false, true, true);
    const std::string before = Dump();
    g_insert = InsertScript();
    ASSERT_TRUE(View().OnCmdMsg(35092, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_TRUE(g_insert.columns);
    EXPECT_EQ(Table().GetColumnCount(), 6);
    EXPECT_EQ(Table().GetCell(2, 0)->GetText(), CString(u"C1"));
    EXPECT_TRUE(Table().GetCell(3, 0)->GetText().IsEmpty());
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    g_insert.ok = false;
    const int steps = Document().GetCmdStack()->UndoSize();
    View().OnCmdMsg(35094, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps);
    EXPECT_EQ(Table().GetRowCount(), 4);
}

// Cell Properties gives the selected cells what the sheet answered in one
// step (a merged cell as a whole); Auto Format gives the table a format.
TEST_F(TableEditToolTest, CellPropertiesAndAutoFormatAreOneStepEach)
{
    RegisterScriptedFormatDialogs();
    g_format = FormatScript();
    g_format.fill = std::make_unique<VorelGDI::CFillSolid>(DWORD(0x0000FF));
    g_format.margins = CRect(0, 2000, 0, 0);
    g_format.mask = 0x01;
    g_format.borderParts = Table::BorderApply::Top;
    g_format.borderStyle = std::make_unique<VorelGDI::CLineStyleSolid>(750);
    g_format.borderFill = std::make_unique<VorelGDI::CFillSolid>(DWORD(0));
    const auto red = [&](int x, int y) { return Table().GetCell(x, y)->GetBrushFill() != nullptr; };
    const auto lined = [&](int x, int y, int side) { return Table().GetCell(x, y)->GetBorder(side).GetWidth() > 0; };
    const bool bottomBefore = lined(1, 1, 2);
    Tool()->SelectCells(1, 1, Table::CRange(1, 1, 2, 2), false, true, true);
    const std::string before = Dump();
    const int steps = Document().GetCmdStack()->UndoSize();
    ASSERT_TRUE(View().OnCmdMsg(35069, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(g_format.shown, Table::CRange(1, 1, 3, 2)) << "the merged cell is shown whole";
    EXPECT_TRUE(red(1, 1));
    EXPECT_FALSE(red(0, 1));
    EXPECT_EQ(Table().GetCell(1, 1)->GetMargin().top, 2000);
    EXPECT_TRUE(lined(1, 1, 1)) << "the top border the sheet set";
    EXPECT_EQ(lined(1, 1, 2), bottomBefore) << "a border the sheet left alone";
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());

    g_format.ok = false;
    View().OnCmdMsg(35069, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps) << "Cancel records nothing";

    Table::TableFormat banded(CString(u"Banded"));
    banded.SetHeaderFooterRows(1, 0);
    Table::CellFormat header(CString(u"Header"));
    const VorelGDI::CFillSolid blue(DWORD(0xFF0000));
    header.SetBrushFill(&blue);
    banded.SetCellFormat(Table::Designation::Header, header);
    Document().GetTableFormats()->Save(banded);
    const std::string unformatted = Dump();
    g_format.ok = true;
    g_format.format = Document().GetTableFormats()->GetByGuid(banded.GetGuid());
    ASSERT_TRUE(View().OnCmdMsg(35067, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    ASSERT_NE(Table().GetTableFormat(), nullptr);
    EXPECT_TRUE(Table().GetTableFormat()->MatchesGuid(banded.GetGuid()));
    EXPECT_TRUE(red(3, 0));
    EXPECT_FALSE(red(3, 1));
    EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, unformatted, Dump());
}

// Merge needs several cells and Separate a merged cell; Delete Rows of
// every row deletes the table, in one undo step.
TEST_F(TableEditToolTest, CommandStatesAndDeletingEveryRow)
{
    const auto enabled = [&](UINT id) {
        CCmdUI ui(id);
        ui.DoUpdate(&View(), true);
        return ui.IsEnabled();
    };
    struct Row
    {
        const char* name;
        Table::CRange cells;
        bool merge;
        bool separate;
    };
    const Row rows[] = {
        {"one plain cell", {0, 0, 1, 1}, false, false},
        {"the merged cell", {1, 1, 2, 2}, false, true},
        {"a block of plain cells", {2, 2, 4, 4}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tool()->SelectCells(row.cells.GetX1(), row.cells.GetY1(), row.cells, false, true, true);
        EXPECT_EQ(enabled(35095), row.merge);
        EXPECT_EQ(enabled(35103), row.separate);
    }
    const std::string before = Dump();
    Tool()->SelectCells(0, 0, Table::CRange(1, 0, 2, 4), false, true, true);
    ASSERT_TRUE(View().OnCmdMsg(35073, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(Harness().Site().Find(u"TBL"), nullptr);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

// Merge Cells over cells chosen by a drag leaves the merged cell being
// edited, the caret after the text the other cells brought into it: typing
// goes on there at once, one step of its own after the merge's.
TEST_F(TableEditToolTest, AfterMergeCellsTypingGoesIntoTheMergedCell)
{
    struct Row
    {
        const char* name;
        CPoint from, to;
        Table::CRange merged;
    };
    const Row rows[] = {
        {"a row of three cells", InCell(0, 3), InCell(2, 3), Table::CRange(0, 3, 3, 4)},
        {"a block across two rows", InCell(2, 2), InCell(3, 3), Table::CRange(2, 2, 4, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = Dump();
        const int steps = Document().GetCmdStack()->UndoSize();
        // Typed into first, as a user does.
        Harness().Click(row.from);
        Harness().KeyClicks(QStringLiteral("q"));
        Harness().Drag(row.from, row.to);
        Harness().Settle();
        ASSERT_EQ(Range(), row.merged);
        ASSERT_TRUE(View().OnCmdMsg(35095, CN_COMMAND, nullptr, nullptr));
        Harness().Settle();
        Table::CCell* cell = Table().GetCellNotBroken(row.merged.GetX1(), row.merged.GetY1());
        ASSERT_NE(cell, nullptr);
        // Its rows grow at once to show all the text it took in.
        int height = 0;
        for (int y = row.merged.GetY1(); y < row.merged.GetY2(); ++y)
            height += Table().GetRowHeight(y);
        EXPECT_GE(height, int(cell->GetText().ToQString().count(u'\n') + 1) * 12000);
        EXPECT_EQ(Range(), Table::CRange(row.merged.GetX1(), row.merged.GetY1(), row.merged.GetX1() + 1,
                                         row.merged.GetY1() + 1));
        EXPECT_EQ(Tool()->GetEditRange(), row.merged);
        const CString merged = cell->GetText();
        Harness().KeyClicks(QStringLiteral("z"));
        Harness().Settle();
        EXPECT_EQ(cell->GetText().ToQString(), merged.ToQString() + u'z');
        EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 3);
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_EQ(cell->GetText(), merged);
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}

// HTML Compatible switches the table in one step each way and shows its
// check; leaving HTML with a form control in a cell asks first: Cancel
// records nothing, OK removes the control in the same step.
TEST_F(TableEditToolTest, HtmlCompatibilityIsOneStepAndADeclinedWarningRecordsNothing)
{
    const auto checked = [&] {
        CCmdUI ui(35096);
        ui.DoUpdate(&View(), true);
        return ui.GetCheck();
    };
    VCCmdStack& stack = *Document().GetCmdStack();
    const std::string creative = Dump();
    const int steps = stack.UndoSize();
    ASSERT_TRUE(View().OnCmdMsg(35096, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_TRUE(m_table->IsHtmlTable());
    EXPECT_EQ(checked(), 1);
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(stack.GetUndoDescription(0, 100).ToQString(), LoadResString(1737).ToQString());
    // What the table is drawn with: a fill in place of a transparency
    // stopped every redraw of the page.
    ASSERT_TRUE(m_table->GetBrushTransparency());
    EXPECT_TRUE(m_table->GetBrushTransparency()->IsTransparency());
    const std::string html = Dump();
    DocumentDump::ExpectUndoRedo(Document(), creative, html);

    Story::CStory* story = Table().GetCell(0, 0)->GetStory();
    auto* glyph = new GlyphObject(new WebFormEditObject, &Document());
    story->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), story->GetState(0).GetAttsPtr())});
    const int length = story->GetParagraph(0)->size();
    const std::string withControl = Dump();
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        ASSERT_TRUE(View().OnCmdMsg(35096, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6233});
    }
    Harness().Settle();
    EXPECT_TRUE(m_table->IsHtmlTable());
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, withControl, Dump());
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDOK);
        ASSERT_TRUE(View().OnCmdMsg(35096, CN_COMMAND, nullptr, nullptr));
    }
    Harness().Settle();
    EXPECT_FALSE(m_table->IsHtmlTable());
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(story->GetParagraph(0)->size(), length - 1);
    EXPECT_EQ(stack.UndoSize(), steps + 2);
    EXPECT_EQ(stack.GetUndoDescription(0, 100).ToQString(), LoadResString(1736).ToQString());
    DocumentDump::ExpectUndoRedo(Document(), withControl, Dump());
}

// Paste Special in the table lists the forms the clipboard can be read in;
// the one chosen pastes at the current cell as one step, Cancel pastes
// nothing.
TEST_F(TableEditToolTest, PasteSpecialPastesTheChosenForm)
{
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/csv"), QByteArray("x,y\r\n"));
    offered->setText(QStringLiteral("p\tq\n"));
    QGuiApplication::clipboard()->setMimeData(offered);
    CCmdUI ui(57639);
    ui.DoUpdate(&View(), true);
    EXPECT_TRUE(ui.IsEnabled());
    Tool()->SelectCells(2, 2, Table::CRange(2, 2, 3, 3), false, true, true);
    VCCmdStack& stack = *Document().GetCmdStack();
    const int steps = stack.UndoSize();
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        ASSERT_TRUE(View().OnCmdMsg(57639, CN_COMMAND, nullptr, nullptr));
    }
    EXPECT_EQ(stack.UndoSize(), steps) << "Cancel pastes nothing";
    std::vector<std::string> listed;
    {
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            auto* list = window.findChild<QListWidget*>();
            ASSERT_TRUE(list);
            for (int row = 0; row < list->count(); ++row)
                listed.push_back(list->item(row)->text().toStdString());
            list->setCurrentRow(1);
        });
        ASSERT_TRUE(View().OnCmdMsg(57639, CN_COMMAND, nullptr, nullptr));
    }
    Harness().Settle();
    EXPECT_EQ(listed, (std::vector<std::string>{"Comma Separated Values", "Unformatted Text"}));
    EXPECT_EQ(Table().GetCell(2, 2)->GetText(), CString(u"p"));
    EXPECT_EQ(Table().GetCell(3, 2)->GetText(), CString(u"q"));
    EXPECT_EQ(stack.UndoSize(), steps + 1);
}

// A block dragged by its border one column right moves: the old left
// column is cleared, the overlap keeps the moved cells; with Ctrl it is a
// copy; a drop at the edge keeps what fits. Each is one undo step.
TEST_F(TableEditToolTest, CellsMoveAndCopyByTheirBorder)
{
    struct Row
    {
        const char* name;
        int columns;
        Qt::KeyboardModifiers modifiers;
        std::vector<const char16_t*> firstRow;
    };
    const Row rows[] = {
        {"moved one right", 1, Qt::NoModifier, {u"A1", u"", u"B1", u"C1"}},
        {"copied one right", 1, Qt::ControlModifier, {u"A1", u"B1", u"B1", u"C1"}},
        {"moved past the right edge", 3, Qt::NoModifier, {u"A1", u"", u"", u"B1"}},
    };
    // The first press after activation only picks the cell under it.
    Harness().Click(InCell(3, 3));
    Harness().Settle();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table().SetRangeBreaks(Table().GetCellRange(), false);
        m_table->Recompose();
        Tool()->SelectCells(1, 0, Table::CRange(1, 0, 3, 2), false, true, true);
        Harness().Settle();
        const std::string before = Dump();
        // The band along the block's top edge, over column B.
        const CPoint grab = At(kColumn + kColumn / 2, 1000);
        Hover(grab);
        ASSERT_EQ(Tool()->GetHitState(), TableEditTool::StateMoveCells);
        const CPoint drop = At(kColumn + kColumn / 2 + row.columns * kColumn, kRow / 2);
        ToolDropForwarder forwarder(View());
        const QPoint start = Harness().ToClient(grab);
        const QPoint end = Harness().ToClient(drop);
        ScriptedDrag drag(View().viewport(), {{start, row.modifiers}, {end, row.modifiers}}, true);
        SetScriptedModifiers(row.modifiers);
        Harness().Press(grab);
        Harness().Release(drop);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Table().GetCell(x, 0)->GetText().ToQString().toStdString(), QString::fromUtf16(row.firstRow[size_t(x)]).toStdString()) << x;
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}

// Grouped numbers lose their separators only where the groups are whole.
TEST(TableEditToolThousands, GroupedNumbers)
{
    struct Row
    {
        const char16_t* text;
        QChar separator;
        bool grouped;
    };
    const Row rows[] = {
        {u"1,234", u',', true},      {u"1,234,567", u',', true}, {u"12,34", u',', true},
        {u"1234,567", u',', false},  {u"1,23,456", u',', false}, {u"1234", u',', false},
        {u"1.234.567", u'.', true},  {u"1.234,5", u'.', true},   {u"1,234", u'.', false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TableEditTool::IsGroupedNumber(QString::fromUtf16(row.text), row.separator), row.grouped)
            << QString::fromUtf16(row.text).toStdString();
}
TEST_F(TableEditToolTest, TextOverflowingItsCellIsClippedToIt)
{
    Harness().Click(InCell(0, 0));
    Harness().Settle();
    const QImage before = Harness().FreshRender();
    Harness().KeyClicks(QStringLiteral("Banana apple cherry plum kiwi lemon lime melon grape peach pear fig date"));
    Harness().Settle();
    ASSERT_EQ(Table().GetColPosY().Get(1), kRow) << "typing leaves the rows as they are";
    const QImage typed = Harness().FreshRender();
    const QPoint topLeft = Harness().ToClient(At(Pixel() * 2, kRow + 2 * Pixel()));
    const QPoint bottomRight = Harness().ToClient(At(kColumn - 2 * Pixel(), 3 * kRow - 2 * Pixel()));
    const QRect below(topLeft, bottomRight);
    int changed = 0, typedHere = 0;
    const QPoint inFirst = Harness().ToClient(At(Pixel() * 2, 2 * Pixel()));
    const QRect first(inFirst, Harness().ToClient(At(kColumn - 2 * Pixel(), kRow - 2 * Pixel())));
    for (int y = below.top(); y <= below.bottom(); ++y)
        for (int x = below.left(); x <= below.right(); ++x)
            changed += before.pixel(x, y) != typed.pixel(x, y) ? 1 : 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            typedHere += before.pixel(x, y) != typed.pixel(x, y) ? 1 : 0;
    EXPECT_GT(typedHere, 20) << "the typing shows in its cell";
    EXPECT_EQ(changed, 0) << "and nowhere in the cells below it";
}

// The row grown for the text typed into a cell, once the typing ends (by a
// key that leaves the cell, or by Escape, which selects the whole table),
// goes with the typing: one Undo gives the document back as it was, rows
// and size included, and Redo gives the text and its room again.
TEST_F(TableEditToolTest, UndoingTypedTextTakesBackTheRowItGrew)
{
    for (const Qt::Key leave : {Qt::Key_Down, Qt::Key_Escape}) {
        SCOPED_TRACE(leave == Qt::Key_Down ? "Down" : "Escape");
        Harness().Click(InCell(0, 0));
        Harness().Settle();
        const std::string before = Dump();
        const int steps = Document().GetCmdStack()->UndoSize();
        Harness().KeyClicks(QStringLiteral("Banana apple cherry plum kiwi lemon lime melon grape peach pear fig date"));
        Harness().Settle();
        Key(leave);
        ASSERT_GT(Table().GetRowHeight(0), kRow) << "leaving the cell grows its row for the text";
        const std::string grown = Dump();
        EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + 1);
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        Harness().Settle();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
        ASSERT_TRUE(Document().GetCmdStack()->Redo());
        Harness().Settle();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, grown, Dump());
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        Harness().Settle();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}

// With the table chosen and no cell in it, a number format reaches no cell;
// undoing that step gives the table back as it was (it read a cell that was
// never kept).
TEST_F(TableEditToolTest, AFormatWithNoCellChosenIsUndoneSafely)
{
    ASSERT_NE(Tool(), nullptr);
    ASSERT_TRUE(Range().IsEmpty());
    for (const UINT id : {35078u, 35085u, 35086u}) {
        SCOPED_TRACE(id);
        const std::string before = Dump();
        View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        Harness().Settle();
        while (Document().GetCmdStack()->CanUndo())
            ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    }
}
