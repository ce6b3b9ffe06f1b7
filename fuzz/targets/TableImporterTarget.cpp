// Cells pasted into a table the way Paste Special offers them: every format
// of the table importer that reads the data (the program's own cells in
// each kind, comma-separated and tab-separated text) is written into a
// fresh 3 x 3 table, taken back through the undo copy, written again and
// the table stored.

#include "FuzzSupport.h"

#include <QMimeData>

#include <cstdlib>
#include <memory>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormat.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CTable.h"
#include "platform/table/CUndoCells.h"
#include "web/export/tables/TableImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    // 0: comma-separated text; 1: tab-separated text; 2: the own form;
    // 3: the own form beside the same bytes as text.
    QMimeData offered;
    const QString own = ClipboardFormats::MimeType(RegisterClipboardFormat(Table::CImportFormatNative::GetFormatName()));
    switch (input.selector % 4) {
    case 0:
        offered.setData(ClipboardFormats::MimeType(RegisterClipboardFormat(CString(u"Csv"))), input.bytes);
        break;
    case 1:
        offered.setText(QString::fromUtf8(input.bytes));
        break;
    case 2:
        offered.setData(own, input.bytes);
        break;
    default:
        offered.setData(own, input.bytes);
        offered.setText(QString::fromUtf8(input.bytes));
        break;
    }
    COleDataObject object;
    object.Attach(&offered);
    const TableImporter importer;
    const std::vector<std::unique_ptr<Table::CImportFormat>> formats = importer.NewOleFormats(object);
    if (formats.empty()) {
        Fuzz::NoteRefusal("no format reads the data");
        return 0;
    }
    // Paste picks one of those Paste Special offers.
    for (const bool keep : {true, false})
        if (std::unique_ptr<Table::CImportFormat> chosen(importer.NewOleFormat(object, keep, true));
            chosen && chosen->GetDescription().IsEmpty())
            std::abort();

    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    const CPoint at((input.selector >> 2) % 4, (input.selector >> 4) % 4);
    for (const std::unique_ptr<Table::CImportFormat>& format : formats) {
        if ((long long)format->GetDataWidth() * format->GetDataHeight() > Table::CImportFormat::kMaxCells)
            std::abort();
        Table::CTable table;
        table.SetFactory(&factory);
        table.Create(3, 3, 36000, 12000);
        Table::CUndoCells undo;
        const Table::CRange written = format->Import(table, &undo, Table::CRange(at));
        table.RefreshChangedCells();
        if (!written.IsEmpty() && !table.GetCellRange().Contains(written))
            std::abort();
        if (!undo.IsEmpty() && !undo.RestoreCells(table))
            std::abort();
        std::unique_ptr<Table::CImportFormat> copy(format->Clone());
        copy->Import(table, nullptr, Table::CRange(at));
        table.RefreshChangedCells();
        Fuzz::StoreArchive([&](CArchive& ar) { table.Serialize(ar); });
    }
    return 0;
}
