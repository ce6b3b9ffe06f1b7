#include "merge/DelimitedTextFile.h"

std::vector<CString> DelimitedTextFile::SplitLine(const QString& line, char16_t separator, char16_t quote)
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

namespace {

// The next piece of a line, at most the piece length, without its line end;
// false at the end of the file.
bool ReadPiece(QFile& file, QString& line)
{
    line.clear();
    if (!file.isOpen() || file.atEnd())
        return false;
    QByteArray bytes;
    bytes.reserve(DelimitedTextFile::kLinePiece);
    char ch = 0;
    while (bytes.size() < DelimitedTextFile::kLinePiece && file.getChar(&ch)) {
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

} // namespace

bool DelimitedTextFile::OpenFile(const CString& path)
{
    if (m_bOpen)
        return false;
    m_file.setFileName(path.ToQString());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_bOpen = true;
    return true;
}

void DelimitedTextFile::CloseFile()
{
    m_file.close();
    m_bOpen = false;
    m_values.clear();
    m_nValues = 0;
}

int DelimitedTextFile::ReadLine()
{
    m_values.clear();
    QString line;
    if (!ReadPiece(m_file, line))
        return -1;
    m_values = SplitLine(line, m_cSeparator, m_cQuote);
    m_nValues = int(m_values.size());
    return m_nValues;
}
