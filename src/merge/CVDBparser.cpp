#include "merge/CVDBparser.h"

#include "web/export/HtmlEscape.h"

CVDBparser::CVDBparser(char16_t separator, char16_t quote) : m_cSeparator(separator), m_cQuote(quote) {}

CVDBparser::~CVDBparser()
{
    Close();
}

void CVDBparser::SetDelimiters(char16_t separator, char16_t quote)
{
    m_cSeparator = separator;
    m_cQuote = quote;
}

std::vector<CString> CVDBparser::SplitLine(const QString& line, char16_t separator, char16_t quote)
{
    std::vector<CString> values;
    const qsizetype length = line.size();
    qsizetype i = 0;
    // A line holds at least one value, so an empty line gives one.
    do {
        QString value;
        bool quoted = false;
        if (i < length && line.at(i) == quote) {
            quoted = true;
            ++i;
        }
        bool ended = false;
        while (i < length && !ended) {
            const char16_t ch = line.at(i).unicode();
            if (!quoted && ch == separator) {
                ++i;
                ended = true;
            } else if (ch == quote && i + 1 < length && line.at(i + 1) == quote) {
                value += QChar(quote);
                i += 2;
            } else if (ch == quote && quoted) {
                quoted = false;
                ++i;
            } else {
                value += QChar(ch);
                ++i;
            }
        }
        values.push_back(CString(value));
        // A separator at the very end leaves one more, empty, value.
        if (ended && i >= length) {
            values.push_back(CString());
            break;
        }
    } while (i < length);
    return values;
}

bool CVDBparser::ReadPiece(QFile& file, QString& line)
{
    line.clear();
    if (!file.isOpen() || file.atEnd())
        return false;
    QByteArray bytes;
    bytes.reserve(kLinePiece);
    char ch = 0;
    while (bytes.size() < kLinePiece && file.getChar(&ch)) {
        if (ch == '\n')
            break;
        bytes.append(ch);
    }
    // Text mode: CR LF is one line end.
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromLatin1(bytes);
    return true;
}

int CVDBparser::ReadLine()
{
    // At the end the count of the line read last stays.
    m_values.clear();
    QString line;
    if (!ReadPiece(m_file, line))
        return -1;
    m_values = SplitLine(line, m_cSeparator, m_cQuote);
    m_nValues = int(m_values.size());
    return m_nValues;
}

bool CVDBparser::Open(const CString& path)
{
    if (m_bOpen)
        return false;
    m_file.setFileName(path.ToQString());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_bOpen = true;
    m_nLines = 0;
    m_recordOffsets.clear();
    m_fieldNames.clear();
    bool first = true;
    for (;;) {
        const qint64 start = m_file.pos();
        if (ReadLine() < 0)
            break;
        ++m_nLines;
        if (first) {
            m_fieldNames = m_values;
            first = false;
        } else {
            m_recordOffsets.push_back(start);
        }
    }
    // The values of the last line stay, as the count does.
    m_file.seek(0);
    return true;
}

bool CVDBparser::ReadHeader(const CString& path, CStringArray& names)
{
    if (m_bOpen)
        return false;
    m_file.setFileName(path.ToQString());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    names.RemoveAll();
    if (ReadLine() >= 0)
        for (const CString& name : m_values)
            names.Add(name.Left(kMaxFieldName));
    m_file.close();
    m_values.clear();
    m_nValues = 0;
    return true;
}

void CVDBparser::Close()
{
    if (!m_bOpen)
        return;
    m_file.close();
    m_bOpen = false;
    m_values.clear();
    m_nValues = 0;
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
    if (!m_file.seek(m_recordOffsets[size_t(index)]))
        return false;
    return ReadLine() >= 0;
}

CString CVDBparser::GetField(int index) const
{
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
