#pragma once

#include "merge/DelimitedTextFile.h"
#include "platform/mfc/CStringArray.h"

// Reads delimited text without a header, line by line, in the splitting
// form of the own database files; values are kept as they stand.
class CCSVparser : public DelimitedTextFile
{
public:
    CCSVparser(char16_t separator, char16_t quote);
    virtual ~CCSVparser();
    // Counts the lines and returns to the start; false when already open
    // or unreadable.
    bool Open(const CString& path);
    void Close();
    // The next line's value count; -1 at the end or when closed.
    int ReadNext();
    int ReadNext(CStringArray& values);
    // The raw value of the line read last, or null outside it.
    const CString* GetField(int index) const;
    int GetFieldCount() const { return m_nValues; }
    // Every line, the first included; -1 before the first open.
    int GetRowCount() const { return m_nLines; }
};
