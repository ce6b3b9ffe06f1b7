/*
 * Runs the merge providers against small files written to a temporary directory: an own .vdb text
 * database, a SQLite table through ODBC, and the connection strings a file dialog forms for such
 * sources. The user's part is played in code: message boxes are recorded by an application object,
 * the file dialog gets a scripted runner, and the editor and source chooser are classes registered
 * under the names "DatabaseEditorRequest" and "OdbcSourceRequest". Those two are created by name,
 * so their answers travel through shared statics that must be set before the call under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "merge/CADOFileDialog.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/IDatabaseEditor.h"
#include "merge/IOdbcSourceChooser.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"

using namespace DatabaseFixtures;

namespace {

// Message boxes reach this object as the application once it is constructed, so a test declares it
// before the provider opens anything.
class Answers : public CWinApp
{
public:
    // Id and text are pushed together, so one index means the same box in both lists until a test
    // clears one of them.
    int DoMessageBox(const CString& text, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        texts.push_back(text.ToQString().toStdString());
        return IDOK;
    }
    std::vector<UINT> asked;
    std::vector<std::string> texts;
};

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// The "Edit Database" dialog answering as told.
struct EditorScript
{
    int answer = IDOK;
    bool modified = false;
    int runs = 0;
};
// Global because the editor is created by class name, which leaves the test no instance to
// configure. Assigning a fresh EditorScript also puts runs back to 0.
EditorScript g_editor;

class ScriptedDatabaseEditor : public CObject, public IDatabaseEditor
{
    DECLARE_DYNCREATE(ScriptedDatabaseEditor)
public:
    void SetFile(const CString&, int, int) override {}
    int Run() override
    {
        ++g_editor.runs;
        return g_editor.answer;
    }
    bool HasDatabase() const override { return true; }
    bool IsModified() const override { return g_editor.modified; }
};
IMPLEMENT_DYNCREATE(ScriptedDatabaseEditor, CObject)

// Registered under the real dialog's name for a test; the real class (when
// linked) is registered again after it. Without one the stand-in stays, and
// answers as a missing editor does: OK, the records as they stand.
class ScopedScriptedEditor
{
public:
    // The initialiser looks up the present class before the body registers over its name. In the
    // other order it would remember the scripted class, and the destructor would restore nothing.
    ScopedScriptedEditor() : m_previous(CRuntimeClass::FromName("DatabaseEditorRequest"))
    {
        // Static because Register takes its address and the entry can outlast this scope when
        // there was no previous class. Renaming a copy leaves the scripted class's own descriptor
        // under its own name.
        static CRuntimeClass named = [] {
            CRuntimeClass copy = *RUNTIME_CLASS(ScriptedDatabaseEditor);
            copy.m_lpszClassName = "DatabaseEditorRequest";
            return copy;
        }();
        CRuntimeClass::Register(&named);
    }
    ~ScopedScriptedEditor()
    {
        // Without this reset, a Cancel set by the last row would still answer in later tests if
        // the scripted class stays registered.
        g_editor = EditorScript{IDOK, true};
        if (m_previous)
            CRuntimeClass::Register(m_previous);
    }

private:
    const CRuntimeClass* m_previous;
};

} // namespace

// Before a record is chosen a field shows its own name; the special fields
// count from 1; a special name in lower case is an ordinary field.
TEST(MergeProvidersTest, OwnDatabaseFieldsAndSpecialFields)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.vdb"));
    // The second column bears a special field's name in lower case, so reading "x" from it later
    // shows that the lookup reached the column and not the record number.
    WriteAll(path, "\"Name\",\"_currentrecord\"\r\n\"Ann\",\"x\"\r\n\"Bob\",\"y\"\r\n\"Cy\",\"z\"\r\n");
    CVDB_MM_Provider provider{CString(path)};
    ASSERT_TRUE(provider.Open());
    EXPECT_TRUE(provider.GetFieldText(CString(u"Name")).IsEmpty()) << "merge not enabled";
    EXPECT_EQ(provider.GetFieldCount(), 0);
    EXPECT_FALSE(provider.MoveToRecord(0));
    provider.EnableMerge();
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"Name"))), "Name");
    ASSERT_TRUE(provider.MoveToRecord(0));
    // Column names match in any case, special names in their exact case: at record index 0
    // "_CurrentRecord" gives 1, while "_currentrecord" falls through to the column.
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"name"))), "Ann");
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"_CurrentRecord"))), "1");
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"_NumberOfRecords"))), "3");
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"_currentrecord"))), "x");
    EXPECT_TRUE(provider.GetFieldText(CString(u"_PageIndex")).IsEmpty()) << "no page yet";
    // Page indexes count from 0 and are shown from 1, so 1 reads as "2".
    provider.SetPageIndex(1);
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"_PageIndex"))), "2");
    // Valid indexes are 0 to 2 here. The move to 3 fails and leaves record 0 current, whereas the
    // ODBC provider goes to its last record and reports success.
    EXPECT_FALSE(provider.MoveToRecord(3));
    EXPECT_EQ(provider.GetCurrentRecord(), 0);
    CStringArray names;
    EXPECT_EQ(provider.GetFieldNames(names), 2);
    EXPECT_TRUE(provider.Preview()) << "no editor: the records stand as read";
    CVDB_MM_Provider missing{CString(dir.File(QStringLiteral("gone.vdb")))};
    EXPECT_FALSE(missing.Open());
}

// An own database's preview is its editor: the caller goes on after OK,
// changed or not, and stops only on Cancel; the edit result itself still
// says whether the file changed.
TEST(MergeProvidersTest, AnOwnDatabasesPreviewStopsOnlyOnCancel)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.vdb"));
    WriteAll(path, "\"Name\"\r\n\"Ann\"\r\n");
    const ScopedScriptedEditor scripted;
    struct Row
    {
        int answer;
        bool modified;
        bool previewGoesOn;
        bool edited;
    };
    // The first row tells the two results apart: OK without a change lets the preview go on, yet
    // the edit result is false.
    for (const Row& row : {Row{IDOK, false, true, false}, Row{IDOK, true, true, true}, Row{IDCANCEL, false, false, false}}) {
        SCOPED_TRACE(row.answer == IDOK ? (row.modified ? "OK, changed" : "OK, unchanged") : "Cancel");
        // Set anew for each row so that runs starts at 0. Preview and EditDataSource then open the
        // editor once each, which makes the 2 checked below, even after Cancel.
        g_editor = EditorScript{row.answer, row.modified};
        CVDB_MM_Provider provider{CString(path)};
        ASSERT_TRUE(provider.Open());
        EXPECT_EQ(provider.Preview(), row.previewGoesOn);
        EXPECT_EQ(provider.EditDataSource(0, 0), row.edited);
        EXPECT_EQ(g_editor.runs, 2);
    }
}

// A SQLite file through unixODBC: counts, names, values by name, moves
// past the end stay on the last record.
TEST(MergeProvidersTest, ExternalSourceThroughOdbc)
{
    Answers answers;
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.db"));
    ASSERT_TRUE(MakeMembersDatabase(path, 120));
    // The last argument is the table hint. It starts empty, and a successful Open fills it with
    // the table it read, "Members".
    CADO_MM_Provider provider(CString(SqliteConnection(path)), CString(path), CString());
    EXPECT_EQ(provider.GetRecordCount(), 0);
    EXPECT_TRUE(provider.GetFieldName(0).IsEmpty());
    ASSERT_TRUE(provider.Open());
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(Text(provider.GetTableHint()), "Members") << "the table read is remembered";
    EXPECT_EQ(provider.GetRecordCount(), 120);
    EXPECT_EQ(provider.GetFieldCount(), 4);
    EXPECT_EQ(Text(provider.GetFieldName(3)), "Notes");
    // Record indexes count from 0, so 19 is the twentieth row: "Note 20" in the data and "20" in
    // the special field.
    ASSERT_TRUE(provider.MoveToRecord(19));
    EXPECT_EQ(provider.GetCurrentRecord(), 19);
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"notes"))), "Note 20");
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"_CurrentRecord"))), "20");
    EXPECT_EQ(provider.GetFieldType(CString(u"Name")), 130u);
    // A name the table lacks still gets a type number instead of an error.
    EXPECT_EQ(provider.GetFieldType(CString(u"Nothing")), 1u);
    // Index 500 of 120 records succeeds and settles on the last one, so a caller cannot take true
    // as proof that the index existed.
    ASSERT_TRUE(provider.MoveToRecord(500));
    EXPECT_EQ(Text(provider.GetFieldText(CString(u"Name"))), "Member 120");
    // Clone hands over a new object that the caller must delete, hence the unique_ptr. It is an
    // own-database provider holding all 120 records, no longer an ODBC one.
    std::unique_ptr<CVDB_MM_Provider> copy(provider.Clone());
    EXPECT_EQ(copy->GetRecordCount(), 120);
}

// A missing file is named before anything opens; a source that cannot
// open says so with its report; an own database is left to its own
// provider without a word.
TEST(MergeProvidersTest, FailuresAreReportedByNumber)
{
    Answers answers;
    TempDir dir;
    const QString gone = dir.File(QStringLiteral("gone.db"));
    CADO_MM_Provider missing(CString(SqliteConnection(gone)), CString(gone), CString());
    EXPECT_FALSE(missing.Open());
    // Comparing the whole list checks the number of boxes as well as the id: a second box would
    // fail here.
    ASSERT_EQ(answers.asked, std::vector<UINT>{1888});
    EXPECT_NE(answers.texts[0].find("gone.db"), std::string::npos);

    // The ids are cleared but the texts are not, so the next check reads the newest text with
    // back().
    answers.asked.clear();
    // The file has to exist, or the missing-file message would come first and the driver failure
    // would not be reached.
    const QString file = dir.File(QStringLiteral("plain.db"));
    WriteAll(file, "x");
    CADO_MM_Provider noDriver(CString(u"Driver={No Such Driver};"), CString(file), CString());
    EXPECT_FALSE(noDriver.Open());
    ASSERT_EQ(answers.asked, std::vector<UINT>{1888});
    EXPECT_NE(answers.texts.back().find("Failed to Open Database. The 'Open' call Failed."), std::string::npos);
    EXPECT_FALSE(noDriver.IsOpen());

    answers.asked.clear();
    const QString own = dir.File(QStringLiteral("club.vdb"));
    ASSERT_TRUE(MakeMembersVdb(own, 3));
    // The same form of connection string that the data source dialog gives for a .vdb file: folder
    // as source, file name as table.
    CADO_MM_Provider text(CString(u"Data Source=") + CString(dir.Path()) + CString(u"/;Extended Properties=text;"),
                          CString(own), CString(u"club.vdb"));
    EXPECT_TRUE(text.IsOwnDatabase());
    EXPECT_TRUE(text.IsTextSource());
    EXPECT_FALSE(text.Open());
    EXPECT_TRUE(answers.asked.empty());
}

namespace {

class ChosenSource : public CObject, public IOdbcSourceChooser
{
    DECLARE_DYNCREATE(ChosenSource)
public:
    // An empty name counts as Cancel, so a row with no chosen source ends without a connection.
    bool Run(CString& name) override
    {
        name = chosen;
        return !chosen.IsEmpty();
    }
    static inline CString chosen;
};
IMPLEMENT_DYNCREATE(ChosenSource, CObject)

class PathAnswer : public VCFileDialog::IRunner
{
public:
    // Installs itself as the dialog's runner and keeps the one it replaces. The destructor puts
    // that back, so instances must end in reverse order of creation, as locals do.
    PathAnswer(const QString& path, int filter) : m_path(path), m_filter(filter) { m_previous = VCFileDialog::SetRunner(this); }
    ~PathAnswer() override { VCFileDialog::SetRunner(m_previous); }
    int Run(VCFileDialog& dialog) override
    {
        dialog.SetSelectedFilter(m_filter);
        // An empty path yields no results at all, not one empty name; the data source rows use
        // this.
        dialog.SetResults(m_path.isEmpty() ? std::vector<CString>{} : std::vector<CString>{CString(m_path)});
        return IDOK;
    }

private:
    QString m_path;
    int m_filter;
    VCFileDialog::IRunner* m_previous;
};

} // namespace

// The types offered, their patterns, and the connection strings the
// choices give.
TEST(MergeProvidersTest, TheDataSourceDialogFormsOdbcConnections)
{
    static CRuntimeClass named = [] {
        CRuntimeClass copy = *RUNTIME_CLASS(ChosenSource);
        copy.m_lpszClassName = "OdbcSourceRequest";
        return copy;
    }();
    // The comma expression turns the registration into an initialiser, so it runs once per
    // process. It is not undone afterwards.
    static bool once = (CRuntimeClass::Register(&named), true);
    (void)once;

    // "SQLite3" brings the SQLite type, while "Other" adds no type of its own, so two drivers
    // still give four types.
    const CADOFileDialog dialog(OFN_HIDEREADONLY, {QStringLiteral("SQLite3"), QStringLiteral("Other")});
    ASSERT_EQ(dialog.GetTypes().size(), 4u)
        << "own databases, text files, SQLite 3, the data sources; no address book";
    EXPECT_EQ(Text(dialog.GetTypes()[0].description), "Vorel Databases (*.vdb)");
    EXPECT_EQ(Text(dialog.GetFilters()[0].patterns), "*.vdb");
    EXPECT_EQ(Text(dialog.GetFilters()[1].patterns), "*.txt;*.csv;*.tab;*.asc");
    EXPECT_EQ(Text(dialog.GetFilters()[2].patterns), "*.db;*.sqlite;*.sqlite3");
    EXPECT_EQ(Text(dialog.GetFilters()[3].patterns), " ");
    // A description without parentheses, or with nothing between them, gives one space and not an
    // empty pattern.
    EXPECT_EQ(Text(CADOFileDialog::PatternOf(CString(u"Outlook 9.0"))), " ");
    EXPECT_EQ(Text(CADOFileDialog::PatternOf(CString(u"Empty ()"))), " ");

    struct Row
    {
        const char* path;
        int filter;
        const char* chosen;
        const char* connection;
        const char* table;
    };
    // Own and text files split at the last slash: "/data/Club.vdb" gives source "/data/" and table
    // "Club.vdb", while a bare "Club.vdb" serves as both. A semicolon in a SQLite path would end
    // the Database value and start further keys, so that row gets no connection string.
    const Row rows[] = {
        {"/data/Club.vdb", 0, "", "Data Source=/data/;Extended Properties=text;", "Club.vdb"},
        {"Club.vdb", 0, "", "Data Source=Club.vdb;Extended Properties=text;", "Club.vdb"},
        {"/data/Club.csv", 1, "", "Data Source=/data/;Extended Properties=Text;", "Club.csv"},
        {"/data/club.db", 2, "", "Driver={SQLite3};Database=/data/club.db;", ""},
        {"/data/x;LoadExt=/tmp/l.so;.db", 2, "", "", ""},
        {"", 3, "Club Source", "DSN=Club Source;", ""},
        {"", 3, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        ChosenSource::chosen = CString(QString::fromUtf8(row.chosen));
        PathAnswer answer(QString::fromUtf8(row.path), row.filter);
        CADOFileDialog chosen(OFN_HIDEREADONLY, {QStringLiteral("SQLite3")});
        // The dialog returns IDOK in all rows, even those that form no connection. A caller has to
        // test the connection string for emptiness as well.
        ASSERT_EQ(chosen.DoModal(), IDOK);
        EXPECT_EQ(Text(chosen.GetConnectionString()), row.connection);
        EXPECT_EQ(Text(chosen.GetDatabaseFileName()), row.table);
    }
}
