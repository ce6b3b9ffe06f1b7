#pragma once

#include <QByteArray>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace Story {

// A data-merge source: records of named fields, one record current at a
// time. The data providers derive from it.
class CMailMergeProvider : public CObject
{
    DECLARE_DYNAMIC(CMailMergeProvider)

public:
    // Field value types, in the numbering of the data-access layer. A type
    // may carry the by-reference bit on top of its value type.
    enum : DWORD
    {
        FieldTypeBinary = 128, // embedded binary data
        FieldTypeText = 130,   // text
        FieldTypeByReference = 16384
    };

    ~CMailMergeProvider() override = default;

    virtual bool IsOpen() const = 0;
    // Opens the source; a source that is always open answers whether it is.
    virtual bool Open() { return IsOpen(); }
    // The value of the named field in the current record, as text.
    virtual CString GetFieldValue(const CString& name) = 0;
    // The value type of the named field; a source of text alone answers
    // text for every field.
    virtual DWORD GetFieldType(const CString& name);
    // The binary data of the named field; empty for a text field.
    virtual QByteArray GetFieldData(const CString& name);

    // The records: how many (-1 when the source is not open), which is
    // current (-1 for none), and making another current (false when it
    // cannot be).
    virtual int GetRecordCount() { return -1; }
    virtual int GetCurrentRecord() { return -1; }
    virtual bool MoveToRecord(int index)
    {
        (void)index;
        return false;
    }

    // Where the text engine stands while it merges: the page and the record
    // on that page, from 0; -1 before.
    int GetPageIndex() const { return m_nPageIndex; }
    int GetRecordOnPage() const { return m_nRecordOnPage; }
    void SetPageIndex(int index) { m_nPageIndex = index; }
    void SetRecordOnPage(int index) { m_nRecordOnPage = index; }

    // The file the data comes from; empty when the source is no file.
    const CString& GetFilename() const { return m_strFilename; }
    void SetFilename(const CString& filename) { m_strFilename = filename; }

    // True when the type, by reference or not, is embedded binary data.
    static bool IsBinaryFieldType(DWORD type)
    {
        return (type & ~DWORD(FieldTypeByReference)) == FieldTypeBinary;
    }

protected:
    CMailMergeProvider() = default;
    explicit CMailMergeProvider(const CString& filename) : m_strFilename(filename) {}

private:
    CString m_strFilename;
    int m_nPageIndex = -1;
    int m_nRecordOnPage = -1;
};

} // namespace Story
