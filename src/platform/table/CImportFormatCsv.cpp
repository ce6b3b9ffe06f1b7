/*
 * Splits comma-separated text into rows, one character at a time, with a flag for being inside
 * quotes. SetData fetches the clipboard bytes as UTF-8 and passes them to ParseCsv, which hands
 * its rows to the inherited SetRows. The inherited Import then writes them to the table.
 */
#include "platform/table/CImportFormatCsv.h"

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"

namespace Table {

bool CImportFormatCsv::ParseCsv(const QString& text)
{
    std::vector<std::vector<CString>> rows;
    std::vector<CString> row;
    QString field;
    bool quoted = false;
    bool any = false;
    // Fields past kMaxColumns are dropped, but the scan goes on to the row's end.
    const auto endField = [&] {
        if (int(row.size()) < kMaxColumns)
            row.emplace_back(field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length && int(rows.size()) < kMaxRows; ++i) {
        const QChar c = text[i];
        any = true;
        if (quoted) {
            if (c == u'"') {
                // Looks one ahead to tell a doubled quote from the closing one: "a""b" gives a"b.
                if (i + 1 < length && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            // A quote opens quoting only at the start of a field; in 5" it stays as text.
            quoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n')
                ++i;
            endRow();
            // A line end leaves no open row: "a\n" gives one row, "a\n\n" two, the second with one
            // empty field.
            any = false;
        } else {
            field += c;
        }
    }
    // A last line without its line end.
    if (any && int(rows.size()) < kMaxRows)
        endRow();
    if (rows.empty()) {
        SetRows({});
        return false;
    }
    SetRows(std::move(rows));
    return true;
}

bool CImportFormatCsv::SetData(const COleDataObject& data)
{
    const CLIPFORMAT csv = RegisterClipboardFormat(CString(u"Csv"));
    if (!data.IsDataAvailable(csv)) {
        SetRows({});
        return false;
    }
    return ParseCsv(QString::fromUtf8(data.GetGlobalData(csv)));
}

CString CImportFormatCsv::GetDescription() const
{
    return CString(u"Comma Separated Values");
}

} // namespace Table
