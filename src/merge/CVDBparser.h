#pragma once

#include <memory>
#include <vector>

#include <QFile>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

// Reads the program's own database files: a text file whose first line
// names the fields and whose further lines are records, each a list of
// quoted values split by the separator. Every byte is one character
// (0 to 255); lines end in CR LF or LF. Record values have their HTML
// character references decoded; field names are kept as they stand.
//
// Stored form: docs/formats.md "Own database files".
class CVDBparser
{
public:
    // A physical line is read in pieces of this many characters at most.
    static constexpr int kLinePiece = 8191;
    static constexpr int kMaxFieldName = 255;

    CVDBparser(char16_t separator, char16_t quote);
    virtual ~CVDBparser();
    CVDBparser(const CVDBparser&) = delete;
    CVDBparser& operator=(const CVDBparser&) = delete;

    void SetDelimiters(char16_t separator, char16_t quote);
    char16_t GetSeparator() const { return m_cSeparator; }

    // Reads the header and finds where each record starts; false when
    // already open or when the file cannot be read.
    bool Open(const CString& path);
    // The first line's values, read from the file when it is not open.
    bool ReadHeader(const CString& path, CStringArray& names);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    // The value count of the line read last (after Open, of the file's last
    // line); -1 when closed.
    int GetFieldCount() const;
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

    // Splits one line (without its line end) as the reader does.
    static std::vector<CString> SplitLine(const QString& line, char16_t separator, char16_t quote);
    // The next piece of a line (at most kLinePiece characters, without its
    // line end); false at the end of the file.
    static bool ReadPiece(QFile& file, QString& line);

private:
    // The next piece of a line into the values; -1 at the end of the file.
    int ReadLine();

    std::vector<CString> m_values;
    bool m_bOpen = false;
    int m_nValues = 0;
    int m_nLines = -1;
    char16_t m_cSeparator;
    char16_t m_cQuote;
    std::vector<qint64> m_recordOffsets;
    std::vector<CString> m_fieldNames;
    QFile m_file;
};
