/*
 * Gives a merge the values of one own database file, read through m_Parser. The usual order is a
 * file name, Open, EnableMerge and MoveToRecord, after which GetFieldText answers from the
 * record's line. Opening loads no record's values, so MoveToRecord comes before they are asked
 * for. The enabled flag gates the field count, the field names by index, the current index and the
 * texts, while the record count needs just an open parser.
 */
#include "merge/CVDB_MM_Provider.h"

#include <memory>

#include "commands/DialogByName.h"
#include "merge/IDatabaseEditor.h"
#include "merge/OwnDatabaseFile.h"
#include "merge/ProviderFileName.h"
#include "merge/SpecialMergeFields.h"
#include "model/PropertyFunctions.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"

// VERSIONABLE_SCHEMA lets an archive pass objects stored under another schema number to Serialize
// instead of refusing them.
IMPLEMENT_SERIAL(CVDB_MM_Provider, Story::CMailMergeProvider, 1 | VERSIONABLE_SCHEMA)

CVDB_MM_Provider::CVDB_MM_Provider() : CVDB_MM_Provider(CString()) {}

CVDB_MM_Provider::CVDB_MM_Provider(const CString& fileName) : m_Parser(u',', u'"')
{
    CMailMergeProvider::SetFilename(fileName);
    // Replaces the comma given above before any file is opened.
    m_Parser.SetDelimiters(GetListSeparator(), u'"');
}

CVDB_MM_Provider::~CVDB_MM_Provider() = default;

bool CVDB_MM_Provider::Open()
{
    // The parser refuses a second open, so this answers false while a file is already open.
    return m_Parser.Open(GetFilename());
}

CVDB_MM_Provider* CVDB_MM_Provider::Clone()
{
    // Just the file name is carried over: the copy starts with merging disabled and no record
    // chosen, has its own parser and belongs to the caller.
    auto* copy = new CVDB_MM_Provider(GetFilename());
    copy->Open();
    return copy;
}

bool CVDB_MM_Provider::IsMergeEnabled()
{
    return m_bMergeEnabled;
}

int CVDB_MM_Provider::GetRecordCount()
{
    return m_Parser.IsOpen() ? m_Parser.GetRecordCount() : -1;
}

int CVDB_MM_Provider::GetFieldCount()
{
    if (!m_bMergeEnabled)
        return 0;
    return m_Parser.IsOpen() ? m_Parser.GetFieldCount() : -1;
}

int CVDB_MM_Provider::GetCurrentRecord()
{
    return m_bMergeEnabled ? m_nCurrentRecord : -1;
}

CString CVDB_MM_Provider::GetFieldText(const CString& name)
{
    if (!m_bMergeEnabled)
        return CString();
    if (m_nCurrentRecord == -1)
        return name;
    CString special;
    // Special names are tried first, so they win over a field of the same name in the file.
    if (GetSpecialFieldText(name, special))
        return special;
    // An unknown name gives index -1, which GetField turns into empty text.
    return m_Parser.GetField(m_Parser.FindField(name));
}

CString CVDB_MM_Provider::GetFieldName(int index)
{
    return m_bMergeEnabled ? m_Parser.GetFieldName(index) : CString();
}

int CVDB_MM_Provider::GetFieldNames(CStringArray& names)
{
    names.RemoveAll();
    if (GetFilename().IsEmpty())
        return 0;
    // A parser of its own reads the header, so this works whether or not m_Parser is open and
    // leaves its current line alone. A file that cannot be read gives 0.
    CVDBparser header(GetListSeparator(), u'"');
    header.ReadHeader(GetFilename(), names);
    return int(names.GetSize());
}

bool CVDB_MM_Provider::HasDataSource()
{
    return !GetFilename().IsEmpty();
}

void CVDB_MM_Provider::SetFilename(const CString& name)
{
    CMailMergeProvider::SetFilename(name);
}

bool CVDB_MM_Provider::MoveToRecord(int index)
{
    // The stored index changes after the parser has read the record, so a refused move keeps the
    // old one.
    if (!m_bMergeEnabled || !m_Parser.GoToRecord(index))
        return false;
    m_nCurrentRecord = index;
    return true;
}

bool CVDB_MM_Provider::EnableMerge()
{
    m_bMergeEnabled = true;
    return true;
}

bool CVDB_MM_Provider::DisableMerge()
{
    // The current index is kept, so enabling again goes on from it.
    m_bMergeEnabled = false;
    return true;
}

bool CVDB_MM_Provider::Preview()
{
    return SelectRecords(0);
}

bool CVDB_MM_Provider::Editor(int initialRecord)
{
    return EditDataSource(initialRecord, 0);
}

bool CVDB_MM_Provider::GetSpecialFieldText(const CString& name, CString& text)
{
    return GetSpecialMergeFieldText(*this, name, text);
}

bool CVDB_MM_Provider::EditDataSource(int initialRecord, int mode)
{
    // Reset before the early returns, so that a missing file name or editor is not taken for
    // Cancel by SelectRecords.
    m_bEditCancelled = false;
    if (GetFilename().IsEmpty())
        return false;
    std::unique_ptr<IDatabaseEditor> editor(CreateDialogByName<IDatabaseEditor>("DatabaseEditorRequest"));
    // Without the editor the records stand as they were read.
    if (!editor)
        return true;
    const bool wasOpen = m_Parser.IsOpen();
    // The parser keeps the file open and its bytes in memory. It is closed while the editor runs,
    // and opening it again reads what was saved.
    m_Parser.Close();
    editor->SetFile(GetFilename(), mode, initialRecord);
    const int answer = editor->Run();
    m_bEditCancelled = answer != IDOK;
    if (answer != IDOK) {
        if (wasOpen)
            m_Parser.Open(GetFilename());
        return false;
    }
    if (editor->HasDatabase()) {
        if (wasOpen)
            m_Parser.Open(GetFilename());
        return editor->IsModified();
    }
    // OK without a database detaches the source: the name is emptied, the parser stays closed and
    // true reports the change.
    SetFilename(CString());
    return true;
}

bool CVDB_MM_Provider::SelectRecords(int mode)
{
    if (!HasDataSource())
        return false;
    // The records are shown to go on with: only Cancel stops the caller,
    // an OK that changed nothing does not.
    EditDataSource(0, mode);
    return !m_bEditCancelled;
}

bool CVDB_MM_Provider::IsOpen() const
{
    return m_Parser.IsOpen();
}

CString CVDB_MM_Provider::GetFieldValue(const CString& name)
{
    return GetFieldText(name);
}

void CVDB_MM_Provider::Serialize(CArchive& ar)
{
    SerializeProviderFileName(*this, ar);
}

bool CVDB_MM_Provider::GetProperties(IClassProperty* node)
{
    WriteProviderFileName(*this, node);
    return true;
}

bool CVDB_MM_Provider::SetProperties(IClassProperty* node)
{
    ReadProviderFileName(*this, node);
    return true;
}

const char* CVDB_MM_Provider::GetRuntimeClassName() const
{
    return GetRuntimeClass()->m_lpszClassName;
}
