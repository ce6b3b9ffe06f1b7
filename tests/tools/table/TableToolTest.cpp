#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/view/DornelView.h"
#include "commands/tables/ICreateTableDlg.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CSelection.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "app/Tool.h"
#include "platform/ui/services/KeyState.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/table/TableTool.h"

namespace {

// What the scripted create-table dialog was shown and answers.
struct CreateTableScript
{
    bool ok = true;
    int rows = 2;
    int columns = 3;
    int shownRows = -1;
    int shownColumns = -1;
    int runs = 0;
    const Table::TableFormat* format = nullptr;
};
CreateTableScript g_create;

class ScriptedCreateTableDlg : public CObject, public ICreateTableDlg
{
    DECLARE_DYNCREATE(ScriptedCreateTableDlg)
public:
    void SetDocument(DornelDoc*, bool) override {}
    void SetRows(int rows) override { g_create.shownRows = rows; }
    void SetColumns(int columns) override { g_create.shownColumns = columns; }
    bool Run() override
    {
        ++g_create.runs;
        return g_create.ok;
    }
    int GetRows() const override { return g_create.rows; }
    int GetColumns() const override { return g_create.columns; }
    const Table::TableFormat* GetFormat() const override { return g_create.format; }
};
IMPLEMENT_DYNCREATE(ScriptedCreateTableDlg, CObject)

void RegisterScriptedCreateTable()
{
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedCreateTableDlg);
        copy.m_lpszClassName = "CreateTableRequest";
        return copy;
    }();
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;
}

class TableToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterScriptedCreateTable();
        g_create = CreateTableScript();
        m_harness = std::make_unique<ViewHarness>();
        SetScriptedModifiers(Qt::NoModifier);
        m_harness->View().ClearSelection(false);
        m_harness->UseTool(RUNTIME_CLASS(TableTool));
        m_harness->Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
    }
    TableObject* Selected()
    {
        return dynamic_cast<TableObject*>(m_harness->View().GetSelection()->GetSingleObject());
    }
    std::string Dump() { return DocumentDump::DumpDocument(m_harness->Document()); }

    std::unique_ptr<ViewHarness> m_harness;
};

} // namespace

// A click proposes 3 columns and 5 rows for the default 270,000 by
// 110,000 rectangle at the click; a small drag proposes one of each; the
// new table is one undo step whose undo gives the document back.
TEST_F(TableToolTest, ClicksAndDragsProposeTheirCounts)
{
    struct Row
    {
        const char* name;
        CPoint from;
        CPoint to;
        int columns;
        int rows;
        CSize size;
    };
    const Row rows[] = {
        {"a click", CPoint(100000, 100000), CPoint(100000, 100000), 3, 5, CSize(270000, 110000)},
        {"a small drag", CPoint(100000, 100000), CPoint(180000, 120000), 1, 1, CSize(80000, 20000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        const std::string before = Dump();
        if (row.from == row.to)
            m_harness->Click(row.from);
        else
            m_harness->Drag(row.from, row.to);
        m_harness->Settle();
        EXPECT_EQ(g_create.shownColumns, row.columns);
        EXPECT_EQ(g_create.shownRows, row.rows);
        TableObject* table = Selected();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetTable()->GetColumnCount(), 3);
        EXPECT_EQ(table->GetTable()->GetRowCount(), 2);
        // A drag ends on whole pixels.
        EXPECT_NEAR(table->GetTable()->GetBBox().Width(), row.size.cx, 750);
        const std::string after = Dump();
        DocumentDump::ExpectUndoRedo(m_harness->Document(), before, after);
        ASSERT_TRUE(m_harness->Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
        TearDown();
    }
}

// The format chosen in the dialog gives the new table its look, the
// program's own (protected) formats as well as the user's; the built-in
// ones used to be recorded and never applied, so the table had no grid.
TEST_F(TableToolTest, TheChosenFormatGivesTheNewTableItsLook)
{
    Table::TableFormats* formats = m_harness->Document().GetTableFormats();
    ASSERT_NE(formats, nullptr);
    // Copies: each case below starts on a new document.
    std::vector<std::unique_ptr<Table::TableFormat>> chosen;
    for (int i = 0; i < formats->GetCount(); ++i)
        if (const Table::TableFormat* format = formats->GetAt(i); format && !format->IsCalendarFormat())
            chosen.emplace_back(format->Clone());
    ASSERT_FALSE(chosen.empty());
    chosen.emplace_back(chosen.front()->Clone());
    chosen.back()->SetProtected(false);
    for (const auto& owned : chosen) {
        const Table::TableFormat* format = owned.get();
        SCOPED_TRACE(format->GetName().ToQString().toStdString() + (format->IsProtected() ? " (built in)" : " (user's)"));
        SetUp();
        g_create.format = format;
        m_harness->Drag(CPoint(100000, 100000), CPoint(400000, 250000));
        m_harness->Settle();
        TableObject* table = Selected();
        ASSERT_NE(table, nullptr);
        const Table::CCell* cell = table->GetTable()->GetCell(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->GetBorder(0).IsVisible()) << "the new table has no borders";
        EXPECT_GT(cell->GetBorder(0).GetWidth(), 0);
        TearDown();
    }
}

TEST_F(TableToolTest, CancelInsertsNothing)
{
    g_create.ok = false;
    const int steps = m_harness->Document().GetCmdStack()->UndoSize();
    m_harness->Click(CPoint(100000, 100000));
    m_harness->Settle();
    EXPECT_EQ(g_create.runs, 1);
    EXPECT_EQ(m_harness->Document().GetCmdStack()->UndoSize(), steps);
    EXPECT_EQ(Selected(), nullptr);
}

// Insert Table proposes the default rectangle's counts whatever the zoom.
TEST_F(TableToolTest, InsertTableAtCentreProposesTheDefaultCounts)
{
    auto* tool = dynamic_cast<TableTool*>(m_harness->CurrentTool());
    ASSERT_NE(tool, nullptr);
    tool->InsertTableAtCentre();
    m_harness->Settle();
    EXPECT_EQ(g_create.shownColumns, 3);
    EXPECT_EQ(g_create.shownRows, 5);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetTable()->GetBBox().Height() >= 110000, true);
    EXPECT_STREQ(m_harness->CurrentTool()->GetRuntimeClass()->m_lpszClassName, "TableEditTool");
}

// A new table is handed to its edit tool, so that a click into one of its
// cells places the caret there and typing fills the cell.
TEST_F(TableToolTest, ANewTableIsEditedByAClickIntoACell)
{
    m_harness->Click(CPoint(100000, 100000));
    m_harness->Settle();
    TableObject* table = Selected();
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(m_harness->CurrentTool()->GetRuntimeClass()->m_lpszClassName, "TableEditTool");
    CRect cell = table->GetTable()->GetRangeBB(Table::CRange(1, 1, 2, 2));
    table->GetWorldTransform().ApplyTo(cell);
    cell.NormalizeRect();
    m_harness->Click(cell.CenterPoint());
    m_harness->Settle();
    EXPECT_STREQ(m_harness->CurrentTool()->GetRuntimeClass()->m_lpszClassName, "TableEditTool");
    m_harness->KeyClicks(QStringLiteral("Kiwi"));
    m_harness->Settle();
    EXPECT_EQ(table->GetTable()->GetCell(1, 1)->GetText().ToQString(), QStringLiteral("Kiwi"));
}

// Typing straight after the table is made fills its first cell only, once;
// the whole-table text the new selection holds does not take it.
TEST_F(TableToolTest, TypingIntoANewTableFillsItsFirstCell)
{
    m_harness->Click(CPoint(100000, 100000));
    m_harness->Settle();
    TableObject* table = Selected();
    ASSERT_NE(table, nullptr);
    m_harness->KeyClicks(QStringLiteral("Hi"));
    m_harness->Settle();
    CTableProxy& cells = *table->GetTable();
    EXPECT_EQ(cells.GetCell(0, 0)->GetText().ToQString(), QStringLiteral("Hi"));
    for (int y = 0; y < cells.GetRowCount(); ++y)
        for (int x = 0; x < cells.GetColumnCount(); ++x)
            if (x || y)
                EXPECT_TRUE(cells.GetCell(x, y)->GetText().IsEmpty()) << x << "," << y;
    EXPECT_EQ(m_harness->View().GetSelection()->GetTableSelection()->GetRange(), Table::CRange(0, 0, 1, 1));
}
