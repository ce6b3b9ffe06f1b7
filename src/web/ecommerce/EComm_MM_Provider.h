#pragma once

#include "merge/CVDBparser.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CStringArray.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

template <typename Owner> class AttributeTable;

// The data source of repeating e-commerce objects: the products of a
// product database file (an own database file). Unlike the mail-merge
// provider it answers values whenever it is open, and its counts and
// names also while closed, reading the file for the moment.
//
// Stored forms: docs/formats.md "Merge providers".
class EComm_MM_Provider : public Story::CMailMergeProvider, public virtual IPropHandler
{
    DECLARE_SERIAL(EComm_MM_Provider)

public:
    EComm_MM_Provider();
    explicit EComm_MM_Provider(const CString& fileName);
    ~EComm_MM_Provider() override;

    bool Initialise(bool flag);
    // A new provider on the same file, initialised (not opened).
    EComm_MM_Provider* Clone() const;
    bool IsOpen() const override;
    // Closed: the file's count, 0 when it cannot be read.
    int GetRecordCount() override;
    // Closed: the names of the file's first line, 0 when it cannot be read.
    int GetFieldCount();
    int GetCurrentRecord() override;
    // Empty when closed; the name itself before a record is current; the
    // special fields; else the current record's value by name, any case.
    CString GetFieldValue(const CString& name) override;
    CString GetFieldName(int index);
    // Appends the names; their count, or -1 when the file cannot be read.
    int GetFieldNames(CStringArray& names);
    bool HasSource() const;
    // Open only; a record whose value count is not the field count is
    // refused and the current record stays.
    bool SetCurrentRecord(int index);
    bool MoveToRecord(int index) override { return SetCurrentRecord(index); }
    bool Open() override;
    bool Close();

    // The product database editor on this provider, without document.
    bool EditRecords(bool flag, int providerNumber);
    bool EditRecordsIfValid(int providerNumber);

    static const AttributeTable<EComm_MM_Provider>& GetAttributeTable();
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override;

private:
    // The file name as stored.
    CString StoredFilename() const { return GetFilename(); }
    void SetStoredFilename(const CString& name) { SetFilename(name); }

    CVDBparser m_Parser;
    bool m_bOpen = false;
    int m_nCurrentRecord = -1;
};
