/*
 * Serves delimited text from a growing copy of the file in memory. Fill appends blocks to m_data,
 * NextPiece cuts the next piece at m_pos, and ReadLine splits it into values while SkipLine just
 * passes it. As m_data starts at the file's first byte and is kept until the file is closed, m_pos
 * is both an index into it and a file offset, and Seek needs no file access for bytes already
 * held.
 */
#include "merge/DelimitedTextFile.h"

#include <algorithm>
#include <cstring>

std::vector<CString> DelimitedTextFile::SplitLine(const QString& line, char16_t separator, char16_t quote)
{
    std::vector<CString> values;
    const QStringView text(line);
    const qsizetype length = text.size();
    qsizetype i = 0;
    // A line holds at least one value, so an empty line gives one.
    do {
        QString value;
        bool quoted = false;
        // A quote opens a quoted value just as its first character; a single one further on in an
        // unquoted value is ordinary text.
        if (i < length && text[i] == quote) {
            quoted = true;
            ++i;
        }
        // Characters kept as they stand are taken a run at a time.
        qsizetype run = i;
        const auto takeRun = [&] { value.append(text.sliced(run, i - run)); };
        bool ended = false;
        while (i < length && !ended) {
            const char16_t ch = text[i].unicode();
            // Inside quotes the separator is text: "a,b",c gives a,b and c.
            if (!quoted && ch == separator) {
                takeRun();
                ++i;
                ended = true;
            } else if (ch == quote && i + 1 < length && text[i + 1] == quote) {
                // The pair is tested before the closing quote, so "x""y" gives x"y.
                takeRun();
                value += QChar(quote);
                i += 2;
                run = i;
            } else if (ch == quote && quoted) {
                takeRun();
                // Text after the closing quote, up to the separator, still joins the value: "ab"c
                // gives abc.
                quoted = false;
                ++i;
                run = i;
            } else {
                ++i;
            }
        }
        if (!ended)
            takeRun();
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

// The file is read this many bytes at a time.
constexpr qsizetype kBlock = 64 * 1024;

} // namespace

void DelimitedTextFile::Fill(qint64 end)
{
    while (!m_bFileEnded && m_data.size() < end) {
        const qsizetype held = m_data.size();
        m_data.resize(held + kBlock);
        const qint64 got = m_file.read(m_data.data() + held, kBlock);
        // Cuts the array back to the bytes really read; a read error, reported as -1, adds none
        // and ends the file.
        m_data.resize(held + qsizetype(std::max<qint64>(got, 0)));
        if (got <= 0)
            m_bFileEnded = true;
    }
}

bool DelimitedTextFile::NextPiece(QByteArrayView& piece)
{
    if (!m_file.isOpen())
        return false;
    Fill(m_pos + kLinePiece);
    if (m_pos >= m_data.size())
        return false;
    // At most the piece length; a line end within it ends the piece and is
    // passed.
    const qsizetype available = qsizetype(std::min<qint64>(m_data.size() - m_pos, kLinePiece));
    const char* start = m_data.constData() + m_pos;
    const void* lineEnd = std::memchr(start, '\n', size_t(available));
    qsizetype length = lineEnd ? static_cast<const char*>(lineEnd) - start : available;
    // Moves on by the raw length, before a CR is dropped. For ab CR LF the length is 3, the
    // position moves by 4 and the piece is 2 long.
    m_pos += lineEnd ? length + 1 : length;
    // Text mode: CR LF is one line end.
    if (length > 0 && start[length - 1] == '\r')
        --length;
    // The view points into m_data, so it holds until the next Fill or CloseFile; ReadLine copies
    // it at once.
    piece = QByteArrayView(start, length);
    return true;
}

bool DelimitedTextFile::OpenFile(const CString& path)
{
    if (m_bOpen)
        return false;
    m_file.setFileName(path.ToQString());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_data.clear();
    m_pos = 0;
    m_bFileEnded = false;
    m_bOpen = true;
    return true;
}

void DelimitedTextFile::CloseFile()
{
    m_file.close();
    m_bOpen = false;
    m_data = QByteArray();
    m_pos = 0;
    m_bFileEnded = false;
    m_values.clear();
    m_nValues = 0;
}

int DelimitedTextFile::ReadLine()
{
    m_values.clear();
    QByteArrayView piece;
    if (!NextPiece(piece))
        return -1;
    m_values = SplitLine(QString::fromLatin1(piece), m_cSeparator, m_cQuote);
    m_nValues = int(m_values.size());
    return m_nValues;
}

bool DelimitedTextFile::SkipLine()
{
    QByteArrayView piece;
    return NextPiece(piece);
}

bool DelimitedTextFile::Seek(qint64 offset)
{
    if (!m_file.isOpen() || offset < 0)
        return false;
    Fill(offset);
    // The offset just past the last byte is accepted, and the next read then reports the end.
    if (offset > m_data.size())
        return false;
    m_pos = offset;
    return true;
}
