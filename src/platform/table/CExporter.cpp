/*
 * Turns a block of table cells into clipboard data. CacheData puts the same block into the data
 * source in up to three forms: the native one from CImportFormatNative, then tabbed text, then
 * comma-separated text. Both text forms come from Join, which clips the block to the table and
 * walks it row by row.
 */
#include "platform/table/CExporter.h"

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/table/CCell.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CTable.h"

namespace Table {

namespace {

QString Join(const CTable& table, const CRange& range, bool csv)
{
    CRange block = range;
    block.Clip(table.GetCellRange());
    QString out;
    for (int y = block.GetY1(); y < block.GetY2(); ++y) {
        for (int x = block.GetX1(); x < block.GetX2(); ++x) {
            if (x > block.GetX1())
                out += csv ? u',' : u'\t';
            // A place without a cell still gives an empty field, so the later columns keep their
            // position in the row.
            const CCell* cell = table.GetCell(x, y);
            QString text = cell ? cell->GetText().ToQString() : QString();
            if (csv) {
                // Quotes are added only where a bare text would be misread: a"b goes out as
                // "a""b", while ab stays as it is.
                if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
                    text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
            } else {
                // A tab or line end inside a cell would split it.
                text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
            }
            out += text;
        }
        // The last row gets its line end too.
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace

CString CExporter::GetTabbedText(const CTable& table, const CRange& range)
{
    return CString(Join(table, range, false));
}

CString CExporter::GetCsvText(const CTable& table, const CRange& range)
{
    return CString(Join(table, range, true));
}

void CExporter::CacheData(COleDataSource& source, const CTable& table, const CRange& range) const
{
    const QByteArray native = CImportFormatNative::Write(table, range);
    if (!native.isEmpty())
        source.CacheGlobalData(RegisterClipboardFormat(CImportFormatNative::GetFormatName()), native);
    source.CacheGlobalData(CF_UNICODETEXT, GetTabbedText(table, range).ToQString().toUtf8());
    source.CacheGlobalData(RegisterClipboardFormat(CString(u"Csv")), GetCsvText(table, range).ToQString().toUtf8());
}

} // namespace Table
