#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

// An own database file held in memory for editing: the field names and the
// records, each with one value per field, and the current record. Saving
// writes the whole file anew.
class CVDBEdit
{
public:
    using Values = std::vector<CString>;

    CVDBEdit() = default;
    virtual ~CVDBEdit();

    void Clear();
    // False when the file cannot be read or holds no field.
    bool Load(const CString& path);
    // Writes beside the file and then puts the new file in its place, so a
    // write that fails leaves the old file whole; false then.
    bool Save(const CString& path) const;

    bool GetCurrentRecord(Values& values) const;
    // False outside the records or when the count is not the field count.
    bool SetCurrentRecord(const Values& values);
    int GetCurrentIndex() const { return m_nCurrent; }
    bool SetCurrentIndex(int index);
    int GetRecordCount() const { return int(m_records.size()); }
    int GetFieldCount() const { return int(m_fieldNames.size()); }

    // A record of empty values at the end, made current.
    void AddRecord();
    // Only the current record; the only record is emptied, not removed.
    bool DeleteRecord(int index);

    bool InsertField(int index, const CString& name);
    bool DeleteField(int index);
    bool MoveField(int from, int to);
    bool SetFieldName(int index, const CString& name);
    void GetFieldNames(Values& names) const { names = m_fieldNames; }
    // The names only: the records are left as they are.
    void SetFieldNames(const Values& names) { m_fieldNames = names; }
    // Empty values up to the field count; false when there are more values.
    bool PadRecord(Values& values) const;

private:
    Values m_fieldNames;
    std::vector<std::unique_ptr<Values>> m_records;
    int m_nCurrent = 0;
};
