#include "platform/table/CImportFormatTabbedText.h"

#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CUndoCells.h"
#include "platform/table/CTable.h"

namespace Table {

namespace {

// A cell that starts with a quote and whose closing quote is followed by a
// tab, a line end or the end is quoted, as spreadsheets put a cell holding
// tabs or line ends on the clipboard: the quotes go and doubled ones stand
// for one. Any other cell is taken as it stands. Answers where the cell's
// text ends.
qsizetype ReadCell(const QString& all, qsizetype at, QString& cell)
{
    cell.clear();
    if (at < all.size() && all[at] == u'"') {
        QString quoted;
        for (qsizetype i = at + 1; i < all.size(); ++i) {
            if (all[i] != u'"') {
                quoted += all[i];
                continue;
            }
            if (i + 1 < all.size() && all[i + 1] == u'"') {
                quoted += u'"';
                ++i;
                continue;
            }
            if (i + 1 == all.size() || all[i + 1] == u'\t' || all[i + 1] == u'\n') {
                cell = quoted;
                return i + 1;
            }
            break;
        }
    }
    qsizetype end = at;
    while (end < all.size() && all[end] != u'\t' && all[end] != u'\n')
        ++end;
    cell = all.mid(at, end - at);
    return end;
}

} // namespace

bool CImportFormatTabbedText::SetData(const CString& text)
{
    QString all = text.ToQString();
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // One line end closes the last row, it does not start another.
    if (all.endsWith(u'\n'))
        all.chop(1);
    if (all.isEmpty()) {
        SetRows({});
        return false;
    }
    std::vector<std::vector<CString>> rows(1);
    QString cell;
    qsizetype at = 0;
    while (true) {
        at = ReadCell(all, at, cell);
        if (int(rows.back().size()) < kMaxColumns)
            rows.back().emplace_back(cell);
        if (at >= all.size())
            break;
        if (all[at++] == u'\n') {
            if (int(rows.size()) >= kMaxRows)
                break;
            rows.emplace_back();
        }
        // A tab or line end at the very end still opens an empty cell.
        if (at == all.size()) {
            rows.back().emplace_back();
            break;
        }
    }
    SetRows(std::move(rows));
    return true;
}

void CImportFormatTabbedText::SetRows(std::vector<std::vector<CString>> rows)
{
    m_rows.clear();
    m_nColumns = 0;
    for (auto& cells : rows) {
        if (int(m_rows.size()) >= kMaxRows)
            break;
        if (int(cells.size()) > kMaxColumns)
            cells.resize(size_t(kMaxColumns));
        // The block is as wide as its widest row: stop before a row that
        // would take it past the cell limit.
        const int columns = std::max(m_nColumns, int(cells.size()));
        if ((long long)columns * (long long)(m_rows.size() + 1) > kMaxCells)
            break;
        m_nColumns = columns;
        m_rows.push_back(std::move(cells));
    }
}

bool CImportFormatTabbedText::SetData(const COleDataObject& data)
{
    if (!data.IsDataAvailable(CF_UNICODETEXT)) {
        SetRows({});
        return false;
    }
    return SetData(CString(QString::fromUtf8(data.GetGlobalData(CF_UNICODETEXT))));
}

CRange CImportFormatTabbedText::Import(CTable& table, CUndoCells* undo, const CRange& at) const
{
    const CRange written = PrepareImport(table, undo, at, GetDataWidth(), GetDataHeight());
    for (int y = written.GetY1(); y < written.GetY2(); ++y)
        for (int x = written.GetX1(); x < written.GetX2(); ++x)
            table.GetCell(x, y)->SetText(GetText(x - at.GetX1(), y - at.GetY1()));
    return written;
}

CString CImportFormatTabbedText::GetDescription() const
{
    return CString(u"Unformatted Text");
}

bool CImportFormatTabbedText::SetData(const QMimeData* data)
{
    if (!data || !data->hasText()) {
        SetData(CString());
        return false;
    }
    return SetData(CString(data->text()));
}

const CString& CImportFormatTabbedText::GetText(int column, int row) const
{
    static const CString empty;
    if (row < 0 || row >= GetDataHeight() || column < 0 || column >= int(m_rows[size_t(row)].size()))
        return empty;
    return m_rows[size_t(row)][size_t(column)];
}

CRange CImportFormatTabbedText::InsertTabbedText(CTable& table, const CPoint& at, bool grow) const
{
    if (at.x < 0 || at.y < 0 || at.x > table.GetColumnCount() || at.y > table.GetRowCount())
        return CRange();
    if (grow) {
        if (const int more = at.x + GetDataWidth() - table.GetColumnCount(); more > 0)
            table.InsX(more, table.GetColumnCount());
        if (const int more = at.y + GetDataHeight() - table.GetRowCount(); more > 0)
            table.InsY(more, table.GetRowCount());
    }
    CRange written(at.x, at.y, at.x + GetDataWidth(), at.y + GetDataHeight());
    written.Clip(table.GetCellRange());
    for (int y = written.GetY1(); y < written.GetY2(); ++y)
        for (int x = written.GetX1(); x < written.GetX2(); ++x)
            table.GetCell(x, y)->SetText(GetText(x - at.x, y - at.y));
    return written;
}

} // namespace Table
