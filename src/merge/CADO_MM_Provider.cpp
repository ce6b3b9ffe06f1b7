/*
 * Opens an external data source, holds its records in a recordset and answers record and field
 * queries from there. Opening takes one of two paths: a text source is parsed into rows with no
 * database behind them, while other sources go through a database connection. Both paths end in
 * the same recordset object, which is kept across closing and failed opening so that its filters,
 * sort keys and selection apply again at the next open. One attribute table describes the stored
 * strings for the archive and the property form, and the property form adds the recordset beside
 * them.
 */
#include "merge/CADO_MM_Provider.h"

#include <algorithm>

#include <QFileInfo>

#include "commands/DialogByName.h"
#include "merge/CADODatabase.h"
#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/IMergeRecordChooser.h"
#include "merge/ITextSchemaWizard.h"
#include "merge/TextFileSchema.h"
#include "merge/TextSourceReader.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/common/ResourceStrings.h"
#include "platform/data/DataRowset.h"
#include "platform/data/DataSession.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(CADO_MM_Provider, CVDB_MM_Provider, 2 | VERSIONABLE_SCHEMA)

namespace {
constexpr UINT IDS_FAILED_OPEN_FILE = 1888;
constexpr UINT IDS_FAILED_OPEN_RECORDSET = 4835;
constexpr UINT IDS_FILE_NAME = 2468;
constexpr UINT IDS_TABLE_NAME = 5653;
constexpr UINT IDS_CONNECTION_STRING = 1822;

CString FormatWithName(UINT id, const CString& name)
{
    CString text = LoadResString(id);
    text.Replace(CString(u"%1"), name);
    return text;
}
} // namespace

CADO_MM_Provider::CADO_MM_Provider() = default;

CADO_MM_Provider::CADO_MM_Provider(const CString& connection, const CString& fileName, const CString& tableHint)
    : CVDB_MM_Provider(fileName), m_strConnection(connection), m_strTableHint(tableHint)
{
}

CADO_MM_Provider::~CADO_MM_Provider() = default;

bool CADO_MM_Provider::IsTextSource() const
{
    // The value runs from behind the key to the next semicolon. In "Extended Properties=Text;" the
    // key is 20 characters long and the semicolon stands at 24, so Mid(20, 4) gives "Text". The
    // key must match in case, the value need not.
    const CString key(u"Extended Properties=");
    const int start = m_strConnection.Find(key);
    if (start < 0)
        return false;
    // The value has to be closed by a semicolon; without one the source does not count as text.
    const int end = m_strConnection.Find(u';', start);
    if (end < 0)
        return false;
    CString properties = m_strConnection.Mid(start + key.GetLength(), end - start - key.GetLength());
    properties.MakeLower();
    return properties.Find(CString(u"text")) >= 0;
}

bool CADO_MM_Provider::IsOwnDatabase() const
{
    const CString& name = GetFilename();
    const int dot = name.ReverseFind(u'.');
    // Only the last dot counts, and Mid keeps it: "a.b.vdb" gives ".vdb", which matches in either
    // case. A name without a dot fails the first test.
    return dot >= 0 && name.Mid(dot).CompareNoCase(CString(u".VDB")) == 0;
}

bool CADO_MM_Provider::Open()
{
    const CString& file = GetFilename();
    // An empty name skips this test, so a source described by its connection string alone can
    // still be tried.
    if (!file.IsEmpty() && !QFileInfo::exists(file.ToQString())) {
        const CString text = FormatWithName(IDS_FAILED_OPEN_FILE, file);
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_FAILED_OPEN_FILE);
        return false;
    }
    // No ODBC driver reads the own database form or delimited text: the
    // own-database provider serves its own files, so this one declines
    // them without a message, and reads other text files itself.
    if (IsTextSource())
        return !IsOwnDatabase() && OpenTextSource(true);
    return OpenConnection(true);
}

bool CADO_MM_Provider::OpenTextSource(bool runWizard)
{
    // The wizard is needed only while there are no schema lines. Lines loaded from a document or
    // copied by Clone skip it.
    if (m_schemaLines.empty()) {
        if (!runWizard)
            return false;
        std::unique_ptr<ITextSchemaWizard> wizard(CreateDialogByName<ITextSchemaWizard>("MergeTextSheetRequest"));
        std::vector<CString> lines;
        if (!wizard || !wizard->Run(GetFilename(), lines))
            return false;
        // Taken over only after the wizard has succeeded, so a cancelled run leaves the member
        // empty and the next Open asks again.
        m_schemaLines = std::move(lines);
    }
    TextFileSchema schema;
    DataRowset rows;
    // Both steps fill locals, and the schema must parse before the file is read with it. A failure
    // here leaves the present recordset and database untouched.
    if (!schema.Parse(m_schemaLines) || !TextSourceReader::Read(GetFilename().ToQString(), schema, rows)) {
        if (runWizard) {
            const CString text = FormatWithName(IDS_FAILED_OPEN_RECORDSET, GetFilename());
            if (CWinApp* app = CWinApp::Get())
                app->DoMessageBox(text, MB_OK | MB_ICONWARNING, IDS_FAILED_OPEN_RECORDSET);
        }
        return false;
    }
    m_pDatabase.reset();
    // An existing recordset is reused, not replaced: Clone and SetProperties may already have
    // given it the filters, keys and selection that these rows must pass through.
    if (!m_pRecordset)
        m_pRecordset = std::make_unique<CADOMappedRecordset>();
    m_pRecordset->SetDatabase(nullptr);
    m_pRecordset->OpenRows(rows);
    // A stored hint stands; only an empty one takes the name the recordset reports.
    if (m_strTableHint.IsEmpty())
        m_strTableHint = m_pRecordset->GetTableName();
    return true;
}

bool CADO_MM_Provider::OpenConnection(bool report)
{
    if (!m_pDatabase)
        m_pDatabase = std::make_unique<CADODatabase>();
    if (!m_pDatabase->Open(m_strConnection)) {
        // The error texts belong to the database object, so they have to be read before
        // DeleteConnection destroys it.
        if (report)
            ShowFailure(IDS_FAILED_OPEN_FILE, m_pDatabase->GetOpenErrorText(), m_pDatabase->GetErrorInfoText(),
                        m_pDatabase->GetResult());
        DeleteConnection();
        return false;
    }
    if (!m_pRecordset)
        m_pRecordset = std::make_unique<CADOMappedRecordset>();
    m_pRecordset->SetDatabase(m_pDatabase.get());
    // Without a hint the user picks the table (the only one is taken).
    if (!m_pRecordset->Open(m_strTableHint)) {
        // An open that stops without a recorded failure is passed on as false with no message.
        if (report && m_pRecordset->GetFailureState() != CADORecordset::FailureNone) {
            const CString openError = m_pRecordset->GetErrorText();
            ShowFailure(IDS_FAILED_OPEN_RECORDSET, openError, m_pDatabase->GetErrorInfoText(),
                        m_pRecordset->GetResult());
        }
        DeleteConnection();
        return false;
    }
    // Remembers the table that was opened, so that a reopening, a clone or a stored document goes
    // to the same table without asking again.
    if (m_strTableHint.IsEmpty())
        m_strTableHint = m_pRecordset->GetTableName();
    return true;
}

void CADO_MM_Provider::ShowFailure(UINT messageId, const CString& openError, const CString& errorInfo, long result)
{
    // The report that "More Info..." shows stands under the message.
    CString report;
    report.AppendFormat(u"%s\r\n", openError);
    // The cast shows a negative result as plain hexadecimal: -1 prints as 0xFFFFFFFF and 5 as
    // 0x00000005.
    report.AppendFormat(u"%s (0x%08X)\r\n", errorInfo, unsigned(result));
    report.AppendFormat(u"%s %s\r\n", LoadResString(IDS_FILE_NAME), GetFilename());
    report.AppendFormat(u"%s %s\r\n", LoadResString(IDS_TABLE_NAME), m_strTableHint);
    report.AppendFormat(u"%s %s\r\n", LoadResString(IDS_CONNECTION_STRING), m_strConnection);
    // The name is filled in before the report is appended, so a "%1" inside the report's own texts
    // stays as it is.
    const CString text = FormatWithName(messageId, GetFilename()) + CString(u"\r\n\r\n") + report;
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK | MB_ICONWARNING, messageId);
}

void CADO_MM_Provider::DeleteConnection()
{
    // The recordset holds a bare pointer to the database, so it is closed and detached before the
    // database goes. The recordset object itself stays, with its settings.
    if (m_pRecordset) {
        m_pRecordset->Close();
        m_pRecordset->SetDatabase(nullptr);
    }
    m_pDatabase.reset();
}

const DataRowset& CADO_MM_Provider::Rows() const
{
    // There is no null check here: callers must first make sure that a recordset exists, most of
    // them through IsOpen.
    return m_pRecordset->GetRows();
}

CVDB_MM_Provider* CADO_MM_Provider::Clone()
{
    // The caller owns the copy. It starts closed, with the stored strings only; the rest is added
    // below before it is opened.
    auto* copy = new CADO_MM_Provider(m_strConnection, GetFilename(), m_strTableHint);
    // Must be copied before Open, or a text source would bring up the schema wizard again for the
    // copy.
    copy->m_schemaLines = m_schemaLines;
    if (m_pRecordset) {
        // The copy reads the same records: the same filters and keys, and
        // the left-out records by their texts.
        m_pRecordset->StoreSelection();
        // Made and filled ahead of Open, which keeps a recordset that is already there and so
        // reads the records under these settings.
        copy->m_pRecordset = std::make_unique<CADOMappedRecordset>();
        for (const auto& filter : m_pRecordset->GetFilters())
            copy->m_pRecordset->AddFilter(*filter);
        for (const auto& sort : m_pRecordset->GetSorts())
            copy->m_pRecordset->AddSort(*sort);
        // The map is current only because StoreSelection ran above; taken earlier, it could miss
        // records left out since the last store.
        copy->m_pRecordset->SetSelectionMap(m_pRecordset->GetSelectionMap());
    }
    // The result is not passed on: the copy is returned even when its source fails to open, and
    // its IsOpen tells the difference.
    copy->Open();
    return copy;
}

bool CADO_MM_Provider::IsMergeEnabled()
{
    return m_nMergeFlag != 0;
}

int CADO_MM_Provider::GetRecordCount()
{
    return IsOpen() ? m_pRecordset->GetIncludedCount() : 0;
}

int CADO_MM_Provider::GetFieldCount()
{
    return IsOpen() ? Rows().GetColumnCount() : 0;
}

int CADO_MM_Provider::GetCurrentRecord()
{
    return IsOpen() ? m_pRecordset->GetIncludedIndex() : 0;
}

CString CADO_MM_Provider::GetFieldText(const CString& name)
{
    CString special;
    // Special fields come first, so they hide a column of the same name and have a text even while
    // the source is closed.
    if (GetSpecialFieldText(name, special))
        return special;
    if (!IsOpen())
        return CString();
    return CString(Rows().GetText(Rows().FindColumn(name.ToQString())));
}

QByteArray CADO_MM_Provider::GetFieldData(const CString& name)
{
    if (!IsOpen())
        return QByteArray();
    return Rows().GetData(Rows().FindColumn(name.ToQString()));
}

int CADO_MM_Provider::GetFieldSize(const CString& name)
{
    // The length of the field's data in bytes, and 0 when the source is closed.
    return int(GetFieldData(name).size());
}

DWORD CADO_MM_Provider::GetFieldType(const CString& name)
{
    if (!IsOpen())
        return DataRowset::TypeNull;
    const int column = Rows().FindColumn(name.ToQString());
    // An unknown column answers the same type as a closed source, so callers cannot tell the two
    // apart by it.
    return column < 0 ? DWORD(DataRowset::TypeNull) : DWORD(Rows().GetColumnType(column));
}

CString CADO_MM_Provider::GetFieldName(int index)
{
    return IsOpen() ? CString(Rows().GetColumnName(index)) : CString();
}

int CADO_MM_Provider::GetFieldNames(CStringArray& names)
{
    if (!m_pRecordset)
        return 0;
    names.RemoveAll();
    for (int i = 0; i < Rows().GetColumnCount(); ++i)
        names.Add(CString(Rows().GetColumnName(i)));
    return int(names.GetSize());
}

bool CADO_MM_Provider::HasDataSource()
{
    return true;
}

void CADO_MM_Provider::SetFilename(const CString& name)
{
    // A copy, not a reference, because the old name is still needed as the search text for both
    // replacements.
    const CString old = GetFilename();
    if (!old.IsEmpty()) {
        // The connection string names the file too and has to follow it: with "a.mdb" renamed to
        // "b.mdb", "DBQ=a.mdb;" becomes "DBQ=b.mdb;". Every occurrence of the old name is
        // replaced.
        m_strConnection.Replace(old, name);
        // The base class still has the old name at this point, so it is the old extension that
        // decides.
        if (IsOwnDatabase())
            m_strTableHint.Replace(old, name);
    }
    CVDB_MM_Provider::SetFilename(name);
}

bool CADO_MM_Provider::MoveToRecord(int index)
{
    // A negative index is taken as 0, the first record left in.
    return IsOpen() && m_pRecordset->MoveToIncluded(std::max(0, index));
}

bool CADO_MM_Provider::EnableMerge()
{
    m_nMergeFlag = 1;
    return true;
}

bool CADO_MM_Provider::DisableMerge()
{
    m_nMergeFlag = 0;
    return true;
}

bool CADO_MM_Provider::EditDataSource(int initialRecord, int mode)
{
    if (!IsOwnDatabase())
        return false;
    // Closing first stores the selection and lets go of the source before the editor works on it;
    // ReopenConnection below brings the records back.
    CloseConnection();
    const bool result = CVDB_MM_Provider::EditDataSource(initialRecord, mode);
    // The left-out records come back by their texts; a source that does
    // not open again counts as changed.
    if (!ReopenConnection())
        return true;
    // The editor's own answer counts only once the source is open again.
    return result;
}

bool CADO_MM_Provider::SelectRecords(int /*mode*/)
{
    if (!IsOpen())
        return false;
    std::unique_ptr<IMergeRecordChooser> list(CreateDialogByName<IMergeRecordChooser>("MergeImportPreviewRequest"));
    // The chooser works directly on this provider; a dialog that cannot be made counts as
    // cancelled.
    return list && list->Run(*this);
}

bool CADO_MM_Provider::CloseConnection()
{
    if (m_pRecordset && m_pRecordset->IsOpen()) {
        // Has to come before Close, while the recordset is still open and its records can be
        // matched to their texts.
        m_pRecordset->StoreSelection();
        m_pRecordset->Close();
    }
    // Closed but not destroyed, unlike in DeleteConnection, because the recordset still points to
    // it.
    if (m_pDatabase)
        m_pDatabase->Close();
    return true;
}

bool CADO_MM_Provider::ReopenConnection()
{
    // Both paths are called with false, so reopening shows neither the wizard nor a message; the
    // caller learns of a failure from the result alone.
    if (IsTextSource() && !IsOwnDatabase())
        return OpenTextSource(false);
    return OpenConnection(false);
}

bool CADO_MM_Provider::IsOpen() const
{
    if (!m_pRecordset || !m_pRecordset->IsOpen())
        return false;
    // Rows read from a text file need no database; for other sources the recordset and the
    // connection must both be open.
    return m_pRecordset->HasOwnRows() || (m_pDatabase && m_pDatabase->IsOpen());
}

namespace {

// A text source's schema lines: in the property form an item each under
// one child, left out when there are none; in the archive a count and the
// lines.
struct SchemaLinesRow
{
    using Value = std::vector<CString>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring())
            CP_PutStringArray(ex.GetNode(), key, value);
        else
            CP_GetStringArray(ex.GetNode(), key, value);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const CString& line : value)
                ar << line;
            return;
        }
        // Each line takes at least its length.
        const ULONGLONG count = ar.ReadCount(1);
        // Lines are gathered in a local, so an exception in the middle of reading leaves the old
        // value whole.
        Value lines;
        for (ULONGLONG i = 0; i < count; ++i) {
            CString line;
            ar >> line;
            lines.push_back(line);
        }
        value = std::move(lines);
    }
    bool Equal(const Value& a, const Value& b) const { return a == b; }
    Value Clone(const Value& value) const { return value; }
    // Gives a value sure to differ from the default, since it is one line longer: an empty default
    // with seed 3 becomes the single line "Format=Line3".
    Value Other(const Value& def, int seed) const
    {
        Value lines = def;
        lines.push_back(CString(u"Format=Line") + CString(QString::number(seed)));
        return lines;
    }
};

} // namespace

const AttributeTable<CADO_MM_Provider>& CADO_MM_Provider::GetAttributeTable()
{
    using namespace Attr;
    using Self = CADO_MM_Provider;
    // In the order of the property form; the archive holds the schema lines
    // first, from its second schema on.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CADO_MM_Provider), nullptr, ArchiveByPlace{},
        Field(&Self::m_strConnection, u"Connection", String{}, CString(), Stored).ArchivedAt(1),
        Accessor(&Self::StoredFilename, &Self::SetStoredFilename, u"Filename", String{}, CString(), Stored)
            .ArchivedAt(2),
        Field(&Self::m_strTableHint, u"TableHint", String{}, CString(), Stored).ArchivedAt(3),
        Field(&Self::m_schemaLines, u"SchemaIni", SchemaLinesRow{}, std::vector<CString>(), Stored)
            .Stored(2)
            .ArchivedAt(0));
    return table;
}

CString CADO_MM_Provider::StoredFilename() const
{
    return GetFilename();
}

// The stored name as it was: the connection and hint already name it.
void CADO_MM_Provider::SetStoredFilename(const CString& name)
{
    CVDB_MM_Provider::SetFilename(name);
}

void CADO_MM_Provider::Serialize(CArchive& ar)
{
    const AttributeTable<CADO_MM_Provider>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        // Writing always uses the newest schema, whatever schema the object was read from.
        Attributes::Serialize(table, ar, *this, kSchema);
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    // An unknown schema is refused before any field is read, so the object keeps its values.
    if (schema != 1 && schema != 2)
        throw CArchiveException(CArchiveException::badSchema);
    // The archive's own number is passed on, because an archive of schema 1 holds no schema lines
    // and starts with the connection.
    Attributes::SerializeKeeping(table, ar, *this, int(schema));
}

bool CADO_MM_Provider::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    WriteObjectProperty(node, u"RecordSet", m_pRecordset.get());
    return true;
}

bool CADO_MM_Provider::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Only a mapped recordset replaces the one there is.
    ReadHeldObjectProperty(node, u"RecordSet", m_pRecordset);
    // A recordset just loaded knows no database yet, so it gets the present one, which is null
    // before the first connection. Loading itself does not open the source.
    if (m_pRecordset)
        m_pRecordset->SetDatabase(m_pDatabase.get());
    return true;
}
