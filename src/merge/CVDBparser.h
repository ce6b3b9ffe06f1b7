#pragma once

#include <vector>

#include "merge/DelimitedTextFile.h"
#include "platform/mfc/CStringArray.h"

// Reads the program's own database files: a text file whose first line
// names the fields and whose further lines are records, each a list of
// quoted values split by the separator. Every byte is one character
// (0 to 255); lines end in CR LF or LF. Record values have their HTML
// character references decoded; field names are kept as they stand.
//
// Stored form: docs/formats.md "Own database files".
class CVDBparser : public DelimitedTextFile
{
public:
    static constexpr int kMaxFieldName = 255;

    CVDBparser(char16_t separator, char16_t quote);
    virtual ~CVDBparser();

    // Reads the header and finds where each record starts; false when
    // already open or when the file cannot be read.
    bool Open(const CString& path);
    // The first line's values, read from the file when it is not open.
    bool ReadHeader(const CString& path, CStringArray& names);
    void Close();

    // The value count of the line read last (after Open, of the file's last
    // line); -1 when closed.
    int GetFieldCount() const;
    // The number of names in the header; 0 when closed.
    int GetHeaderFieldCount() const { return m_bOpen ? int(m_fieldNames.size()) : 0; }
    // Lines minus the header; -1 when closed.
    int GetRecordCount() const;
    // Reads the record; false outside the records.
    bool GoToRecord(int index);
    // The current line's value, decoded; empty outside it.
    CString GetField(int index) const;
    CString GetFieldName(int index) const;
    // The first header name equal to the name without regard to case, or
    // -1.
    int FindField(const CString& name) const;

private:
    std::vector<qint64> m_recordOffsets;
    std::vector<CString> m_fieldNames;
};
