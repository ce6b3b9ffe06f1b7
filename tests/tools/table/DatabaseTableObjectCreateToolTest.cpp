/*
 * Clicks the database table tool on a page and checks the tables, pages, prompts and undo steps
 * that result, for SQLite and .vdb sources. Scripted dialog classes are registered under request
 * names, and their answers and call counts pass through the globals g_fields, g_list and g_editor.
 * SourceAnswer answers the file dialog and Answers the message boxes while they are in scope.
 * SetUp resets the field and list scripts, so a test sets its answers after SetUp and before the
 * click. Tests that need several fresh documents call SetUp again themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/IDatabaseEditor.h"
#include "merge/IDlgFields.h"
#include "merge/IMergeRecordChooser.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/table/CCell.h"
#include "platform/ui/services/KeyState.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/table/DatabaseTableObjectCreateTool.h"

using namespace DatabaseFixtures;

namespace {

// What the scripted field chooser was given and answers.
struct FieldsScript
{
    bool ok = true;
    // Indexed like shown. When not empty it needs an entry for each name shown, because
    // IsFieldSelected reads it without a check of its own length.
    std::vector<bool> keep; // empty: every field
    std::vector<std::string> shown;
    int runs = 0;
};
FieldsScript g_fields;

// The test never holds the instance that gets created, so whatever it is told or answers goes
// through g_fields, which outlives it.
class ScriptedDlgFields : public CObject, public IDlgFields
{
    DECLARE_DYNCREATE(ScriptedDlgFields)
public:
    void SetFields(const CStringArray& names) override
    {
        // Cleared first, so that shown holds the names of the latest call and not those of two
        // calls in a row.
        g_fields.shown.clear();
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            g_fields.shown.push_back(names[i].ToQString().toStdString());
    }
    bool Run() override
    {
        ++g_fields.runs;
        return g_fields.ok;
    }
    bool IsFieldSelected(int index) const override
    {
        // The bounds come from the names last given to SetFields: with three names, 0 to 2 are
        // accepted, and -1 or 3 throws.
        if (index < 0 || index >= int(g_fields.shown.size()))
            throw CInvalidArgException();
        return g_fields.keep.empty() || g_fields.keep[size_t(index)];
    }
};
IMPLEMENT_DYNCREATE(ScriptedDlgFields, CObject)

void RegisterScriptedFields()
{
    // The copy keeps everything of the scripted class but its name, so creating a
    // "DlgFieldsRequest" yields a ScriptedDlgFields. It is static because Register is handed its
    // address, which must stay valid after this function returns.
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedDlgFields);
        copy.m_lpszClassName = "DlgFieldsRequest";
        return copy;
    }();
    // A static initialiser runs once per process, so the class is registered a single time
    // although SetUp calls this for each test and again inside loops.
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;
}

// An own database's preview is its editor: it answers OK and changes nothing.
struct EditorScript
{
    int runs = 0;
};
EditorScript g_editor;

class ScriptedDatabaseEditor : public CObject, public IDatabaseEditor
{
    DECLARE_DYNCREATE(ScriptedDatabaseEditor)
public:
    // The file and both numbers are ignored, so the answers below are the same for any database.
    void SetFile(const CString&, int, int) override {}
    int Run() override
    {
        ++g_editor.runs;
        return IDOK;
    }
    bool HasDatabase() const override { return true; }
    bool IsModified() const override { return false; }
};
IMPLEMENT_DYNCREATE(ScriptedDatabaseEditor, CObject)

void RegisterScriptedDatabaseEditor()
{
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedDatabaseEditor);
        copy.m_lpszClassName = "DatabaseEditorRequest";
        return copy;
    }();
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;
}

// The merge list: leaves the given records out and answers.
struct ListScript
{
    bool ok = true;
    std::vector<int> excluded;
    int runs = 0;
};
ListScript g_list;

class ScriptedMergeList : public CObject, public IMergeRecordChooser
{
    // DYNCREATE gives the class a runtime class that can build it without arguments; the
    // registration below copies that.
    DECLARE_DYNCREATE(ScriptedMergeList)
public:
    bool Run(CADO_MM_Provider& provider) override
    {
        ++g_list.runs;
        // The exclusions are applied before the answer is returned, so they reach the recordset
        // even when ok is false. The numbers are record positions counted from 0.
        for (int record : g_list.excluded)
            provider.GetRecordset()->Exclude(record);
        return g_list.ok;
    }
};
IMPLEMENT_DYNCREATE(ScriptedMergeList, CObject)

void RegisterScriptedMergeList()
{
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ScriptedMergeList);
        copy.m_lpszClassName = "MergeImportPreviewRequest";
        return copy;
    }();
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;
}

// The data source dialog: a path and a type, or Cancel.
class SourceAnswer : public VCFileDialog::IRunner
{
public:
    SourceAnswer() : m_pPrevious(VCFileDialog::SetRunner(this)) {}
    ~SourceAnswer() override { VCFileDialog::SetRunner(m_pPrevious); }
    int Run(VCFileDialog& dialog) override
    {
        // Counted before the path is looked at, so a cancelled dialog counts as a run too.
        ++runs;
        if (path.isEmpty())
            return IDCANCEL;
        // The type whose pattern takes the file.
        for (int i = 0; i < int(dialog.GetFilters().size()); ++i) {
            // Takes the first pattern of the filter and drops its leading character: "*.db;*.x"
            // gives ".db". That matches "club.db" but not "club.vdb", whose last three characters
            // are "vdb".
            const QString suffix = dialog.GetFilters()[size_t(i)].patterns.ToQString().section(u';', 0, 0).mid(1);
            // A bare "*" leaves an empty suffix, which every path ends with, so it is skipped. The
            // loop does not stop at a match; if several filters fit, the last one stays selected.
            if (!suffix.trimmed().isEmpty() && path.endsWith(suffix))
                dialog.SetSelectedFilter(i);
        }
        dialog.SetResults({CString(path)});
        return IDOK;
    }
    QString path;
    int runs = 0;

private:
    VCFileDialog::IRunner* m_pPrevious;
};

// Answers OK to each message box and keeps the prompt ids in the order they were asked. An empty
// list therefore means that the tool said nothing.
class Answers : public CWinApp
{
public:
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        return IDOK;
    }
    std::vector<UINT> asked;
};

// The table pointer is borrowed from the document's tree. Read it before the step is undone or the
// harness is replaced.
struct PlacedTable
{
    int page;
    TableObject* table;
};

// Holds one harness with the tool active. SetUp may be called again within a test: assigning the
// new harness destroys the one before it, and the scripts return to their defaults.
class DatabaseTableToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterScriptedFields();
        RegisterScriptedMergeList();
        RegisterScriptedDatabaseEditor();
        g_fields = FieldsScript();
        g_list = ListScript();
        m_harness = std::make_unique<ViewHarness>();
        // Fixes the modifier state to none for the whole test; TearDown lifts the override with
        // nullopt.
        SetScriptedModifiers(Qt::NoModifier);
        m_harness->View().ClearSelection(false);
        m_harness->UseTool(RUNTIME_CLASS(DatabaseTableObjectCreateTool));
        m_harness->Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
    }
    // Lists the tables in page order, looking at the direct children of each layer; a table nested
    // deeper, in a group for instance, is not found. A spread shared by two pages would have its
    // tables listed once for each.
    std::vector<PlacedTable> Tables()
    {
        std::vector<PlacedTable> found;
        DornelDoc& document = m_harness->Document();
        for (int page = 0; page < document.GetNumPages(); ++page) {
            Spread* spread = document.GetSpreadOfPage(page);
            for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
                for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                    if (auto* table = dynamic_cast<TableObject*>(child))
                        found.push_back({page, table});
        }
        return found;
    }
    static std::string CellText(TableObject* table, int x, int y)
    {
        Table::CCell* cell = table->GetTable()->GetCell(x, y);
        return cell ? cell->GetText().ToQString().toStdString() : std::string("<none>");
    }
    std::string Dump() { return DocumentDump::DumpDocument(m_harness->Document()); }

    std::unique_ptr<ViewHarness> m_harness;
};

} // namespace

// 120 records, from a SQLite file through unixODBC and from an own
// database file, fill one table per page, each with its header; the column
// that is empty in every record is left out; the records run on in order;
// all of it is one undo step that gives the document back.
TEST_F(DatabaseTableToolTest, RecordsFillOneTablePerPageWithItsHeader)
{
    TempDir dir;
    const QString sqlite = dir.File(QStringLiteral("club.db"));
    const QString vdb = dir.File(QStringLiteral("club.vdb"));
    ASSERT_TRUE(MakeMembersDatabase(sqlite, 120));
    ASSERT_TRUE(MakeMembersVdb(vdb, 120));
    for (const QString& path : {sqlite, vdb}) {
        SCOPED_TRACE(path.toStdString());
        // The framework has already run SetUp once; this call gives each source its own document
        // and default scripts. The TearDown at the loop's end leaves no harness, so the
        // framework's own TearDown finds nothing more to destroy.
        SetUp();
        Answers answers;
        SourceAnswer source;
        source.path = path;
        // The counts and the dump are taken before the click, as the state that a single Undo has
        // to bring back.
        const int pagesBefore = m_harness->Document().GetNumPages();
        const int stepsBefore = m_harness->Document().GetCmdStack()->UndoSize();
        const std::string before = Dump();
        m_harness->Click(CPoint(80000, 80000));
        m_harness->Settle();
        EXPECT_TRUE(answers.asked.empty());
        // The chooser is offered just the columns that hold a value somewhere, so the column that
        // is empty throughout is missing here.
        EXPECT_EQ(g_fields.shown, (std::vector<std::string>{"Name", "City", "Notes"}));
        const std::vector<PlacedTable> tables = Tables();
        ASSERT_GE(tables.size(), 2u) << "more records than one page holds";
        // The first table goes on a page that already exists, and each further table adds one:
        // with one page before and four tables, four pages after.
        EXPECT_EQ(m_harness->Document().GetNumPages(), pagesBefore + int(tables.size()) - 1);
        // Runs on across the tables and is not reset for each. It rises once per data row, so 120
        // records leave it at 121.
        int record = 1;
        for (size_t i = 0; i < tables.size(); ++i) {
            SCOPED_TRACE(i);
            TableObject* table = tables[i].table;
            EXPECT_EQ(tables[i].page, int(i)) << "one table per page, on the pages that follow";
            ASSERT_EQ(table->GetTable()->GetColumnCount(), 3);
            EXPECT_EQ(CellText(table, 0, 0), "Name");
            EXPECT_EQ(CellText(table, 2, 0), "Notes");
            // Starts at 1 to step over the header that each table repeats.
            for (int row = 1; row < table->GetTable()->GetRowCount(); ++row, ++record) {
                ASSERT_EQ(CellText(table, 0, row), "Member " + std::to_string(record));
                // Every tenth record has a note: record 10 shows "Note 10" and record 11 an empty
                // cell. A field without a value must leave its own cell empty and not shift the
                // others.
                EXPECT_EQ(CellText(table, 2, row), record % 10 == 0 ? "Note " + std::to_string(record) : "");
            }
            EXPECT_LE(table->GetTable()->GetBBox().Height(),
                      m_harness->Document().GetSpreadOfPage(int(i))->GetMarginsRect().Height());
        }
        EXPECT_EQ(record, 121) << "every record once";
        EXPECT_EQ(m_harness->Document().GetCmdStack()->UndoSize(), stepsBefore + 1);
        ASSERT_TRUE(m_harness->Document().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
        EXPECT_EQ(m_harness->Document().GetNumPages(), pagesBefore);
        TearDown();
    }
}

// Fields the user unchecks are left out; a click takes the page area's
// width.
TEST_F(DatabaseTableToolTest, UncheckedFieldsAreLeftOutAndAClickTakesThePageWidth)
{
    Answers answers;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("few.vdb"));
    ASSERT_TRUE(MakeMembersVdb(path, 10));
    SourceAnswer source;
    source.path = path;
    // Has to follow SetUp, which resets g_fields. The entries match Name, City and Notes, so Name
    // is dropped and City becomes column 0.
    g_fields.keep = {false, true, true};
    m_harness->Click(CPoint(80000, 80000));
    m_harness->Settle();
    const std::vector<PlacedTable> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    TableObject* table = tables[0].table;
    ASSERT_EQ(table->GetTable()->GetColumnCount(), 2);
    // Ten records and the header row.
    EXPECT_EQ(table->GetTable()->GetRowCount(), 11);
    EXPECT_EQ(CellText(table, 0, 0), "City");
    EXPECT_EQ(CellText(table, 1, 0), "Notes");
    EXPECT_EQ(CellText(table, 0, 1), "York");
    Spread* spread = m_harness->Document().GetSpreadOfPage(0);
    EXPECT_NEAR(table->GetTable()->GetBBox().Width(), spread->GetMarginsRect().Width(), 750);
}

// A click anywhere across the page gives a table the page area's width that
// stays on the page: it spans the page area from side to side, starting at
// the click's height.
TEST_F(DatabaseTableToolTest, AClickedTableStaysWithinThePageArea)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("few.vdb"));
    ASSERT_TRUE(MakeMembersVdb(path, 10));
    // Copied by value from the harness the framework set up, since the loop replaces that harness.
    // It holds for the later documents because they are built the same way.
    const CRect area = m_harness->Document().GetSpreadOfPage(0)->GetMarginsRect();
    // Near the left margin, in the centre and near the right margin; the expected left and right
    // limits are the same for all three.
    for (const int x : {area.left + 2000, area.CenterPoint().x, area.right - 2000}) {
        SCOPED_TRACE(x);
        SetUp();
        Answers answers;
        SourceAnswer source;
        source.path = path;
        m_harness->Click(CPoint(x, area.top + 20000));
        m_harness->Settle();
        const std::vector<PlacedTable> tables = Tables();
        ASSERT_EQ(tables.size(), 1u);
        // World coordinates include the table's placement, which the comparison with the page
        // margins needs; the table's own box would give just its size.
        const CRect box = tables[0].table->GetWorldBBox();
        EXPECT_GE(box.left, area.left - 750);
        EXPECT_LE(box.right, area.right + 750) << "runs past the page edge";
        EXPECT_NEAR(box.top, area.top + 20000, 750);
        TearDown();
    }
}

// No field with a value gives 1891, a header alone 1892; a cancelled
// chooser, a cancelled field choice and an unreadable file create nothing.
TEST_F(DatabaseTableToolTest, NothingIsCreatedWhenTheSourceGivesNothing)
{
    TempDir dir;
    const QString noValues = dir.File(QStringLiteral("novalues.vdb"));
    // One record of quoted empty strings and one of bare empty fields. Both count as records
    // without a value, which is why this gives 1891 and not the 1892 of a header alone.
    WriteAll(noValues, "\"Name\",\"City\"\r\n\"\",\"\"\r\n,\r\n");
    const QString header = dir.File(QStringLiteral("header.vdb"));
    WriteAll(header, "\"Name\",\"City\"\r\n");
    const QString good = dir.File(QStringLiteral("good.vdb"));
    ASSERT_TRUE(MakeMembersVdb(good, 3));
    struct Row
    {
        const char* name;
        QString path;
        bool fieldsOk;
        std::vector<UINT> asked;
        int fieldRuns;
    };
    // The field chooser runs in just one row, the one whose source can be read and has values; the
    // other four end before it.
    const Row rows[] = {
        {"no field has a value", noValues, true, {1891}, 0},
        {"no records", header, true, {1892}, 0},
        {"the chooser is cancelled", QString(), true, {}, 0},
        {"the field choice is cancelled", good, false, {}, 1},
        {"the file is gone", dir.File(QStringLiteral("gone.vdb")), true, {1888}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        Answers answers;
        SourceAnswer source;
        source.path = row.path;
        g_fields.ok = row.fieldsOk;
        const int steps = m_harness->Document().GetCmdStack()->UndoSize();
        const int pages = m_harness->Document().GetNumPages();
        m_harness->Click(CPoint(80000, 80000));
        m_harness->Settle();
        EXPECT_EQ(source.runs, 1);
        EXPECT_EQ(answers.asked, row.asked);
        EXPECT_EQ(g_fields.runs, row.fieldRuns);
        EXPECT_EQ(m_harness->Document().GetCmdStack()->UndoSize(), steps);
        EXPECT_EQ(m_harness->Document().GetNumPages(), pages);
        EXPECT_TRUE(Tables().empty());
        TearDown();
    }
}

// The records unticked in the merge list are not placed; a cancelled merge
// list creates nothing and says nothing. The own database files have no
// merge list.
TEST_F(DatabaseTableToolTest, TheMergeListLeavesRecordsOutAndItsCancelCreatesNothing)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("ten.db"));
    ASSERT_TRUE(MakeMembersDatabase(path, 10));
    Answers answers;
    SourceAnswer source;
    source.path = path;
    // Positions count from 0, so 2 and 5 are Member 3 and Member 6. The second is not shifted by
    // the first exclusion, or Member 7 would be missing instead.
    g_list.excluded = {2, 5};
    m_harness->Click(CPoint(80000, 80000));
    m_harness->Settle();
    EXPECT_EQ(g_list.runs, 1);
    std::vector<PlacedTable> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    std::vector<std::string> names;
    for (int row = 1; row < tables[0].table->GetTable()->GetRowCount(); ++row)
        names.push_back(CellText(tables[0].table, 0, row));
    EXPECT_EQ(names, (std::vector<std::string>{"Member 1", "Member 2", "Member 4", "Member 5", "Member 7", "Member 8",
                                               "Member 9", "Member 10"}));

    // A fresh harness and default scripts, while answers and source live on: the path is still the
    // SQLite file, and the check of answers.asked below covers both clicks.
    SetUp();
    g_list.ok = false;
    const int steps = m_harness->Document().GetCmdStack()->UndoSize();
    m_harness->Click(CPoint(80000, 80000));
    m_harness->Settle();
    EXPECT_EQ(g_list.runs, 1);
    // The merge list comes before the field choice, so cancelling it means the fields are never
    // asked for.
    EXPECT_EQ(g_fields.runs, 0);
    EXPECT_TRUE(Tables().empty());
    EXPECT_EQ(m_harness->Document().GetCmdStack()->UndoSize(), steps);
    EXPECT_TRUE(answers.asked.empty());

    // Resets g_list.ok to true and its run count to 0, so the zero expected below belongs to the
    // .vdb click alone.
    SetUp();
    const QString vdb = dir.File(QStringLiteral("ten.vdb"));
    ASSERT_TRUE(MakeMembersVdb(vdb, 10));
    source.path = vdb;
    m_harness->Click(CPoint(80000, 80000));
    m_harness->Settle();
    EXPECT_EQ(g_list.runs, 0);
    EXPECT_EQ(Tables().size(), 1u);
}
