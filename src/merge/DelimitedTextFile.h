#pragma once

#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include "platform/mfc/CString.h"

// What both readers of delimited text share: the file, read in blocks and
// held in memory, split a line piece at a time in the own database files'
// splitting form, and the values of the line read last.
class DelimitedTextFile
{
public:
    // A physical line is read in pieces of this many characters at most.
    static constexpr int kLinePiece = 8191;

    DelimitedTextFile(char16_t separator, char16_t quote) : m_cSeparator(separator), m_cQuote(quote) {}
    virtual ~DelimitedTextFile() = default;
    DelimitedTextFile(const DelimitedTextFile&) = delete;
    DelimitedTextFile& operator=(const DelimitedTextFile&) = delete;

    void SetDelimiters(char16_t separator, char16_t quote)
    {
        m_cSeparator = separator;
        m_cQuote = quote;
    }
    char16_t GetSeparator() const { return m_cSeparator; }
    bool IsOpen() const { return m_bOpen; }

    // Splits one line (without its line end).
    static std::vector<CString> SplitLine(const QString& line, char16_t separator, char16_t quote);

protected:
    // Opens for reading; false when already open or unreadable.
    bool OpenFile(const CString& path);
    // Closes and forgets the values.
    void CloseFile();
    // The next piece of a line into the values, answering their count; -1
    // at the end of the file (the count of the line before stays).
    int ReadLine();
    // Passes the next piece of a line without splitting it; false at the end
    // of the file.
    bool SkipLine();
    // Where the next piece starts, counted in bytes from the file's start.
    qint64 Tell() const { return m_pos; }
    // Moves to a byte of the file; false beyond its end.
    bool Seek(qint64 offset);

    std::vector<CString> m_values;
    bool m_bOpen = false;
    int m_nValues = 0;
    int m_nLines = -1;
    char16_t m_cSeparator;
    char16_t m_cQuote;

private:
    // Reads blocks until the bytes held reach the end given or the file ends.
    void Fill(qint64 end);
    // The next piece, without its line end, as bytes held; false at the end.
    bool NextPiece(QByteArrayView& piece);

    QFile m_file;
    // The file's bytes read so far, from its start: a record gone back to is
    // split again from here, not read again.
    QByteArray m_data;
    qint64 m_pos = 0;
    bool m_bFileEnded = false;
};
