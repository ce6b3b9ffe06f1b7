/*
 * Reads delimited text forward, one line at a time, on top of the base class's file handling,
 * after a full pass at opening that only counts the lines.
 */
#include "merge/CCSVparser.h"

CCSVparser::CCSVparser(char16_t separator, char16_t quote) : DelimitedTextFile(separator, quote) {}

CCSVparser::~CCSVparser()
{
    Close();
}

bool CCSVparser::Open(const CString& path)
{
    if (!OpenFile(path))
        return false;
    m_nLines = 0;
    while (SkipLine())
        ++m_nLines;
    // The counting pass ran to the end of the file; without going back, the first ReadNext would
    // find no line.
    Seek(0);
    m_values.clear();
    m_nValues = 0;
    return true;
}

void CCSVparser::Close()
{
    if (m_bOpen)
        CloseFile();
}

int CCSVparser::ReadNext()
{
    if (!m_bOpen)
        return -1;
    const int count = ReadLine();
    if (count < 0)
        m_nValues = 0;
    return count;
}

int CCSVparser::ReadNext(CStringArray& values)
{
    const int count = ReadNext();
    values.RemoveAll();
    for (const CString& value : m_values)
        values.Add(value);
    return count;
}

const CString* CCSVparser::GetField(int index) const
{
    if (!m_bOpen || index < 0 || index >= int(m_values.size()))
        return nullptr;
    return &m_values[size_t(index)];
}
