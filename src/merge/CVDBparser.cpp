/*
 * Indexes a database file once and then splits its records on demand. Open notes the byte offset
 * where each record starts; GoToRecord seeks there and reads the line into m_values, from which
 * GetField decodes single values. The field count follows the line read last, while the header
 * names are kept apart until Close.
 */
#include "merge/CVDBparser.h"

#include "web/export/HtmlEscape.h"

CVDBparser::CVDBparser(char16_t separator, char16_t quote) : DelimitedTextFile(separator, quote) {}

CVDBparser::~CVDBparser()
{
    Close();
}

bool CVDBparser::Open(const CString& path)
{
    if (!OpenFile(path))
        return false;
    m_nLines = 0;
    m_recordOffsets.clear();
    m_fieldNames.clear();
    // Only the line ends are found here: the header and the last line are
    // the only lines split.
    qint64 last = -1;
    for (;;) {
        const qint64 start = Tell();
        if (!SkipLine())
            break;
        // The first line is the header and gets no offset. For lines starting at bytes 0, 4 and 8
        // the offsets are 4 and 8, m_nLines is 3 and the record count 2.
        if (m_nLines > 0)
            m_recordOffsets.push_back(start);
        last = start;
        ++m_nLines;
    }
    if (m_nLines > 0) {
        Seek(0);
        ReadLine();
        m_fieldNames = m_values;
        // Reading the last line sets the count that GetFieldCount answers until a record is read.
        Seek(last);
        ReadLine();
    }
    // The count of the last line stays; its values do not.
    m_values.clear();
    Seek(0);
    return true;
}

bool CVDBparser::ReadHeader(const CString& path, CStringArray& names)
{
    // Fails while this parser has a file open, and then leaves the list untouched.
    if (!OpenFile(path))
        return false;
    names.RemoveAll();
    if (ReadLine() >= 0)
        for (const CString& name : m_values)
            names.Add(name.Left(kMaxFieldName));
    CloseFile();
    return true;
}

void CVDBparser::Close()
{
    if (!m_bOpen)
        return;
    CloseFile();
    m_fieldNames.clear();
    m_recordOffsets.clear();
}

int CVDBparser::GetFieldCount() const
{
    return m_bOpen ? m_nValues : -1;
}

int CVDBparser::GetRecordCount() const
{
    return m_bOpen ? m_nLines - 1 : -1;
}

bool CVDBparser::GoToRecord(int index)
{
    if (!m_bOpen || index < 0 || index >= int(m_recordOffsets.size()))
        return false;
    if (!Seek(m_recordOffsets[size_t(index)]))
        return false;
    return ReadLine() >= 0;
}

CString CVDBparser::GetField(int index) const
{
    // Both limits are needed: after Open m_nValues still holds a count while m_values is empty.
    if (!m_bOpen || index < 0 || index >= m_nValues || index >= int(m_values.size()))
        return CString();
    return DecodeHtmlEntities(m_values[size_t(index)]);
}

CString CVDBparser::GetFieldName(int index) const
{
    if (index < 0 || index >= int(m_fieldNames.size()))
        return CString();
    return m_fieldNames[size_t(index)].Left(kMaxFieldName);
}

int CVDBparser::FindField(const CString& name) const
{
    for (size_t i = 0; i < m_fieldNames.size(); ++i)
        if (m_fieldNames[i].CompareNoCase(name) == 0)
            return int(i);
    return -1;
}
