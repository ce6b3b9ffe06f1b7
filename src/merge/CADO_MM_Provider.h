#pragma once

#include <memory>
#include <vector>

#include "merge/CVDB_MM_Provider.h"

template <typename Owner> class AttributeTable;
class CADODatabase;
class CADOMappedRecordset;
class DataRowset;

// The merge provider over external data sources reached through ODBC: made
// from the data source dialog's connection string, file name and table
// hint, opened on demand. It keeps the own-database provider's special
// fields, preview and editor and reads its records from one table of the
// source, through a recordset whose filters, sort keys and left-out records
// it stores with itself.
//
// Stored forms: docs/formats.md "Merge providers".
class CADO_MM_Provider : public CVDB_MM_Provider
{
    DECLARE_SERIAL(CADO_MM_Provider)

public:
    static const AttributeTable<CADO_MM_Provider>& GetAttributeTable();
    static constexpr int kSchema = 2;

    CADO_MM_Provider();
    CADO_MM_Provider(const CString& connection, const CString& fileName, const CString& tableHint);
    ~CADO_MM_Provider() override;

    CString GetConnection() const { return m_strConnection; }
    CString GetTableHint() const { return m_strTableHint; }

    bool Open() override;
    // With the same filters, sort keys and left-out records.
    CVDB_MM_Provider* Clone() override;
    bool IsMergeEnabled() override;
    // Of the records left in; the current one counted among them.
    int GetRecordCount() override;
    int GetFieldCount() override;
    int GetCurrentRecord() override;
    CString GetFieldText(const CString& name) override;
    QByteArray GetFieldData(const CString& name) override;
    int GetFieldSize(const CString& name);
    DWORD GetFieldType(const CString& name) override;
    CString GetFieldName(int index) override;
    int GetFieldNames(CStringArray& names) override;
    bool HasDataSource() override;
    void SetFilename(const CString& name) override;
    // The n-th record left in, counted from 0; false when closed or when
    // none is left in; past the end it stays on the last and answers true.
    bool MoveToRecord(int index) override;
    bool EnableMerge() override;
    bool DisableMerge() override;
    bool EditDataSource(int initialRecord, int mode) override;
    // The merge list ("MergeImportPreviewRequest"); false when cancelled.
    bool SelectRecords(int mode) override;
    // Keeps the left-out records by their texts over the close.
    bool CloseConnection();
    bool ReopenConnection();

    bool IsOpen() const override;

    // The own database files and the text sources, by the stored strings.
    bool IsTextSource() const;
    bool IsOwnDatabase() const;

    // Null before the first open or reading.
    CADOMappedRecordset* GetRecordset() const { return m_pRecordset.get(); }
    const std::vector<CString>& GetSchemaLines() const { return m_schemaLines; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    // The stored file name, set without renaming it in the connection.
    CString StoredFilename() const;
    void SetStoredFilename(const CString& name);
    // Opens the database and the rowset from the stored strings; with
    // `report` a failure is shown to the user.
    bool OpenConnection(bool report);
    // A delimited or fixed-width file, read through its schema lines; the
    // schema wizard describes a file that has none yet (only when asked).
    bool OpenTextSource(bool runWizard);
    void ShowFailure(UINT messageId, const CString& openError, const CString& errorInfo, long result);
    void DeleteConnection();
    const DataRowset& Rows() const;

    CString m_strConnection;
    CString m_strTableHint;
    std::vector<CString> m_schemaLines;
    std::unique_ptr<CADODatabase> m_pDatabase;
    // Its filters and sort keys narrow and order the records.
    std::unique_ptr<CADOMappedRecordset> m_pRecordset;
    int m_nMergeFlag = 0;
};
