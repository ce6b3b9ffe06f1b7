#include "merge/CCSVparser.h"

#include "merge/CVDBparser.h"

CCSVparser::CCSVparser(char16_t separator, char16_t quote) : m_cSeparator(separator), m_cQuote(quote) {}

CCSVparser::~CCSVparser()
{
    Close();
}

void CCSVparser::SetDelimiters(char16_t separator, char16_t quote)
{
    m_cSeparator = separator;
    m_cQuote = quote;
}

bool CCSVparser::Open(const CString& path)
{
    if (m_bOpen)
        return false;
    m_file.setFileName(path.ToQString());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_bOpen = true;
    m_nLines = 0;
    QString line;
    while (CVDBparser::ReadPiece(m_file, line))
        ++m_nLines;
    m_file.seek(0);
    m_values.clear();
    m_nValues = 0;
    return true;
}

void CCSVparser::Close()
{
    if (!m_bOpen)
        return;
    m_file.close();
    m_bOpen = false;
    m_values.clear();
    m_nValues = 0;
}

int CCSVparser::ReadNext()
{
    m_values.clear();
    QString line;
    if (!m_bOpen || !CVDBparser::ReadPiece(m_file, line))
        return -1;
    m_values = CVDBparser::SplitLine(line, m_cSeparator, m_cQuote);
    m_nValues = int(m_values.size());
    return m_nValues;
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
