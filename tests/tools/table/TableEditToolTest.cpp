#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCursor>
#include <QLocale>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/ui/KeyState.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "tools/table/TableEditTool.h"
#include "tools/ToolDropForwarder.h"
#include "platform/ui/DragDropService.h"
#include "commands/ITableAutoFormatDlg.h"
#include "commands/ITableCellPropertiesDlg.h"
#include "commands/ITableInsertDlg.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "model/text/TextStoryFactory.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CObject.h"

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

constexpr int kLeft = 120000;
constexpr int kTop = 120000;
constexpr int kColumn = 60000;
constexpr int kRow = 30000;

// A 4 by 4 table on the first page, each cell holding its tag, B2:C2
// merged, edited by the table edit tool.
class TableEditToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        GetTextStoryFactory()->SetFontProvider(&m_fonts);
        m_harness = std::make_unique<ViewHarness>();
        SetScriptedModifiers(Qt::NoModifier);
        m_table = new TableObject;
        m_table->SetLabel(u"TBL");
        m_table->SetSize(CSize(4 * kColumn, 4 * kRow));
        m_table->InitTable(&Document(), 4, 4, false);
        m_table->SetTransform(V2DLtGeneral(V2DLtTranslate(kLeft, kTop)));
        Harness().Site().Find(u"A")->InsertAfter(m_table);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Table().GetCell(x, y)->SetText(Table::CTable::GetTag(x, y));
        Table().SetRangeBreaks(Table::CRange(1, 1, 3, 2), true);
        m_table->Recompose();
        View().RedrawAll(true);
        Selection only(&Document());
        only.AddObject(m_table);
        View().SelectObjects(only, true, false);
        Harness().UseTool(RUNTIME_CLASS(TableEditTool));
        Harness().Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
        GetTextStoryFactory()->SetFontProvider(nullptr);
    }

    ViewHarness& Harness() { return *m_harness; }
    DornelView& View() { return Harness().View(); }
    DornelDoc& Document() { return Harness().Document(); }
    CTableProxy& Table() { return *m_table->GetTable(); }
    TableEditTool* Tool() { return dynamic_cast<TableEditTool*>(Harness().CurrentTool()); }
    Table::CRange Range() { return Tool()->GetCellSelection(); }
    CPoint Current() { return Tool()->GetCurrentPosition(); }
    int Pixel() { return Tool()->PixelSize(); }

    // A paper point at table coordinates.
    CPoint At(int x, int y) { return CPoint(kLeft + x, kTop + y); }
    // The middle of a cell.
    CPoint InCell(int column, int row) { return At(column * kColumn + kColumn / 2, row * kRow + kRow / 2); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SetScriptedModifiers(modifiers);
        Harness().Key(key, modifiers);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
    }
    void Hover(const CPoint& paper)
    {
        Harness().MoveTo(paper);
        Harness().Settle();
    }
    std::string Dump() { return DocumentDump::DumpDocument(Document()); }

protected:
    Story::FixedMetricsFontProvider m_fonts;
    std::unique_ptr<ViewHarness> m_harness;
    TableObject* m_table = nullptr;
};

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
        Table::CCell* cell = Table().GetCell(3, 3);
        Tool()->SelectCell(cell, true, true);
        Harness().KeyClicks(QString::fromUtf8(row.typed));
        Harness().Settle();
        const int steps = Document().GetCmdStack()->UndoSize();
        Key(Qt::Key_Tab);
        EXPECT_EQ(cell->GetText(), CString(row.kept));
        EXPECT_EQ(cell->GetFormat() != nullptr, row.formatted);
        EXPECT_EQ(Document().GetCmdStack()->UndoSize(), steps + (row.formatted ? 1 : 0));
        cell->SetFormat(nullptr);
    }
    QLocale::setDefault(saved);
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
    const auto red = [&](int x, int y) { return Table().GetCell(x, y)->GetBrushFill() != nullptr; };
    Tool()->SelectCells(1, 1, Table::CRange(1, 1, 2, 2), false, true, true);
    const std::string before = Dump();
    const int steps = Document().GetCmdStack()->UndoSize();
    ASSERT_TRUE(View().OnCmdMsg(35069, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();
    EXPECT_EQ(g_format.shown, Table::CRange(1, 1, 3, 2)) << "the merged cell is shown whole";
    EXPECT_TRUE(red(1, 1));
    EXPECT_FALSE(red(0, 1));
    EXPECT_EQ(Table().GetCell(1, 1)->GetMargin().top, 2000);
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
