/*
 * Serves the records of a product file through m_Parser while open, with m_nCurrentRecord marking
 * the record that values come from. Open has to succeed before SetCurrentRecord can choose a
 * record for GetFieldValue to read. Counts and names asked for while closed go through a temporary
 * reader, which leaves m_Parser alone. The stored state is the file name, described by one
 * attribute table that the archive and the property exchange share.
 */
#include "web/ecommerce/EComm_MM_Provider.h"

#include <memory>

#include "commands/DialogByName.h"
#include "merge/OwnDatabaseFile.h"
#include "merge/SpecialMergeFields.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "web/ecommerce/IProductDatabaseEditor.h"

IMPLEMENT_SERIAL(EComm_MM_Provider, Story::CMailMergeProvider, 1 | VERSIONABLE_SCHEMA)

EComm_MM_Provider::EComm_MM_Provider() : EComm_MM_Provider(CString()) {}

EComm_MM_Provider::EComm_MM_Provider(const CString& fileName) : m_Parser(u',', u'"')
{
    SetFilename(fileName);
    // Replaces the comma given above with the list separator that the temporary readers also use,
    // so a line splits the same way whether the provider is open or closed.
    m_Parser.SetDelimiters(GetListSeparator(), u'"');
}

EComm_MM_Provider::~EComm_MM_Provider()
{
    Close();
}

bool EComm_MM_Provider::Initialise(bool)
{
    return true;
}

EComm_MM_Provider* EComm_MM_Provider::Clone() const
{
    // The copy takes over just the file name: it has no current record, and the caller owns it.
    auto* copy = new EComm_MM_Provider(GetFilename());
    copy->Initialise(true);
    return copy;
}

bool EComm_MM_Provider::IsOpen() const
{
    return m_bOpen;
}

int EComm_MM_Provider::GetRecordCount()
{
    if (m_bOpen)
        return m_Parser.GetRecordCount();
    CVDBparser reader(GetListSeparator(), u'"');
    return reader.Open(GetFilename()) ? reader.GetRecordCount() : 0;
}

int EComm_MM_Provider::GetFieldCount()
{
    if (m_bOpen)
        return m_Parser.GetHeaderFieldCount();
    CStringArray names;
    CVDBparser reader(GetListSeparator(), u'"');
    return reader.ReadHeader(GetFilename(), names) ? int(names.GetSize()) : 0;
}

int EComm_MM_Provider::GetCurrentRecord()
{
    return m_bOpen ? m_nCurrentRecord : -1;
}

CString EComm_MM_Provider::GetFieldValue(const CString& name)
{
    if (!m_bOpen)
        return CString();
    // With the file open but no record chosen, a field "price" reads as "price".
    if (m_nCurrentRecord == -1)
        return name;
    CString special;
    // Special fields are tried first, so one of them hides a file column of the same name.
    if (GetSpecialMergeFieldText(*this, name, special))
        return special;
    return m_Parser.GetField(m_Parser.FindField(name));
}

CString EComm_MM_Provider::GetFieldName(int index)
{
    if (m_bOpen)
        return m_Parser.GetFieldName(index);
    CStringArray names;
    CVDBparser reader(GetListSeparator(), u'"');
    if (!reader.ReadHeader(GetFilename(), names) || index < 0 || index >= names.GetSize())
        return CString();
    return names[index];
}

int EComm_MM_Provider::GetFieldNames(CStringArray& names)
{
    // Names are gathered aside so that a failed read leaves the caller's array unchanged. The
    // result counts the names read: five columns added to an array of two return 5, not 7.
    CStringArray read;
    if (m_bOpen) {
        for (int i = 0; i < m_Parser.GetHeaderFieldCount(); ++i)
            read.Add(m_Parser.GetFieldName(i));
    } else {
        CVDBparser reader(GetListSeparator(), u'"');
        if (!reader.ReadHeader(GetFilename(), read))
            return -1;
    }
    for (qsizetype i = 0; i < read.GetSize(); ++i)
        names.Add(read[i]);
    return int(read.GetSize());
}

bool EComm_MM_Provider::HasSource() const
{
    return !GetFilename().IsEmpty();
}

bool EComm_MM_Provider::SetCurrentRecord(int index)
{
    if (!m_bOpen || !m_Parser.GoToRecord(index))
        return false;
    // The parser now stands on the line just read. With five header fields, a line of four values
    // is refused.
    if (m_Parser.GetFieldCount() != m_Parser.GetHeaderFieldCount()) {
        // The line read stands in the reader: read the current one again.
        if (m_nCurrentRecord >= 0)
            m_Parser.GoToRecord(m_nCurrentRecord);
        return false;
    }
    m_nCurrentRecord = index;
    return true;
}

bool EComm_MM_Provider::Open()
{
    // False also means the provider was open already, so it does not by itself point to an
    // unreadable file.
    if (m_bOpen || !m_Parser.Open(GetFilename()))
        return false;
    m_bOpen = true;
    return true;
}

bool EComm_MM_Provider::Close()
{
    if (!m_bOpen)
        return false;
    m_Parser.Close();
    m_bOpen = false;
    return true;
}

bool EComm_MM_Provider::EditRecords(bool, int providerNumber)
{
    std::unique_ptr<IProductDatabaseEditor> editor(
        CreateDialogByName<IProductDatabaseEditor>("ProductDatabaseEditorRequest"));
    if (editor)
        editor->Run(nullptr, *this, providerNumber);
    return true;
}

bool EComm_MM_Provider::EditRecordsIfValid(int providerNumber)
{
    // EditRecords returns true on every path, so false here means that no file name is set.
    return HasSource() && EditRecords(false, providerNumber);
}

const AttributeTable<EComm_MM_Provider>& EComm_MM_Provider::GetAttributeTable()
{
    using namespace Attr;
    using Self = EComm_MM_Provider;
    // Built once, on the first call. Serialize and both property methods work from this table, so
    // a row added here affects the archive and the properties alike.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(EComm_MM_Provider), nullptr, ArchiveByPlace{},
        Accessor(&Self::StoredFilename, &Self::SetStoredFilename, u"Filename", String{}, CString(), Stored));
    return table;
}

void EComm_MM_Provider::Serialize(CArchive& ar)
{
    const AttributeTable<EComm_MM_Provider>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, 1);
        return;
    }
    // As in MFC, VERSIONABLE_SCHEMA leaves judging the schema to the class, so a number other than
    // 1 is refused here before any data is read.
    if (ar.GetObjectSchema() != 1)
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::SerializeKeeping(table, ar, *this, 1);
}

bool EComm_MM_Provider::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

bool EComm_MM_Provider::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}

const char* EComm_MM_Provider::GetRuntimeClassName() const
{
    return GetRuntimeClass()->m_lpszClassName;
}
