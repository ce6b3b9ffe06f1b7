#pragma once

#include <vector>

#include <QFile>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

// Reads delimited text without a header, line by line, in the splitting
// form of the own database files; values are kept as they stand.
class CCSVparser
{
public:
    CCSVparser(char16_t separator, char16_t quote);
    virtual ~CCSVparser();
    CCSVparser(const CCSVparser&) = delete;
    CCSVparser& operator=(const CCSVparser&) = delete;

    void SetDelimiters(char16_t separator, char16_t quote);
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

private:
    std::vector<CString> m_values;
    bool m_bOpen = false;
    int m_nValues = 0;
    int m_nLines = -1;
    char16_t m_cSeparator;
    char16_t m_cQuote;
    QFile m_file;
};
