#pragma once

#include "merge/CVDBparser.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CStringArray.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

// The merge provider over the program's own database files; the base of
// the provider over external sources, which inherits its special fields,
// preview and editor. Field values are given only while merging is
// enabled; before a record is chosen a field shows its own name.
//
// Stored forms: docs/formats.md "Merge providers".
class CVDB_MM_Provider : public Story::CMailMergeProvider, public virtual IPropHandler
{
    DECLARE_SERIAL(CVDB_MM_Provider)

public:
    CVDB_MM_Provider();
    explicit CVDB_MM_Provider(const CString& fileName);
    ~CVDB_MM_Provider() override;

    bool Open() override;
    // A new provider on the same source, opened (also when that failed).
    virtual CVDB_MM_Provider* Clone();
    virtual bool IsMergeEnabled();
    int GetRecordCount() override;
    virtual int GetFieldCount();
    int GetCurrentRecord() override;
    virtual CString GetFieldText(const CString& name);
    virtual CString GetFieldName(int index);
    // Empties the list and gives every field's name; the count.
    virtual int GetFieldNames(CStringArray& names);
    virtual bool HasDataSource();
    virtual void SetFilename(const CString& name);
    bool MoveToRecord(int index) override;
    virtual bool EnableMerge();
    virtual bool DisableMerge();
    // The record selection (mode 0); false when the user cancels.
    virtual bool Preview();
    virtual bool Editor(int initialRecord);
    // "_NumberOfRecords", "_CurrentRecord", "_PageIndex", "_RecordOnPage"
    // (exact names): true with the text; false for any other name.
    virtual bool GetSpecialFieldText(const CString& name, CString& text);
    // Mode 1: an e-commerce product database.
    virtual bool EditDataSource(int initialRecord, int mode);
    virtual bool SelectRecords(int mode);

    bool IsOpen() const override;
    CString GetFieldValue(const CString& name) override;

    // Only the file name is stored.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override;

protected:
    CVDBparser m_Parser;
    bool m_bMergeEnabled = false;
    // Whether the last run of the editor ended with Cancel (not stored).
    bool m_bEditCancelled = false;
    int m_nCurrentRecord = -1;
};
