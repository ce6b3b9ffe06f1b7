// Cells from the clipboard or a drop: comma-separated text, tab-separated
// text or the program's own form, chosen by the importer, written into a
// small table and taken back through the undo copy; what was written is
// offered again in every form and the own form read back.

#include "FuzzSupport.h"

#include <QMimeData>

#include <cstdlib>
#include <memory>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CExporter.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormat.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CImporter.h"
#include "platform/table/CTable.h"
#include "platform/table/CUndoCells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    // 0: comma-separated text; 1: tab-separated text; 2: the own form.
    QMimeData offered;
    switch (input.selector % 3) {
    case 0:
        offered.setData(ClipboardFormats::MimeType(RegisterClipboardFormat(CString(u"Csv"))), input.bytes);
        break;
    case 1:
        offered.setText(QString::fromUtf8(input.bytes));
        break;
    default:
        offered.setData(ClipboardFormats::MimeType(RegisterClipboardFormat(Table::CImportFormatNative::GetFormatName())),
                        input.bytes);
        break;
    }
    COleDataObject object;
    object.Attach(&offered);
    std::unique_ptr<Table::CImportFormat> format(Table::CImporter().NewOleFormat(object, true, true));
    if (!format)
        return 0;
    if ((long long)format->GetDataWidth() * format->GetDataHeight() > Table::CImportFormat::kMaxCells)
        std::abort();

    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(3, 3, 36000, 12000);
    const Table::CRange at(CPoint((input.selector >> 2) % 4, (input.selector >> 4) % 4));
    Table::CUndoCells undo;
    const Table::CRange written = format->Import(table, &undo, at);
    table.RefreshChangedCells();
    if (!table.GetCellRange().Contains(written) && !written.IsEmpty())
        std::abort();
    std::unique_ptr<Table::CImportFormat> copy(format->Clone());
    (void)copy->GetDescription();

    COleDataSource again;
    Table::CExporter().CacheData(again, table, written.IsEmpty() ? table.GetCellRange() : written);
    QByteArray own;
    if (again.GetData(RegisterClipboardFormat(Table::CImportFormatNative::GetFormatName()), own)) {
        Table::CImportFormatNative back;
        // What we wrote ourselves must read back.
        if (!back.SetBytes(own))
            std::abort();
    }
    if (!undo.IsEmpty() && !undo.RestoreCells(table))
        std::abort();
    Fuzz::StoreArchive([&](CArchive& ar) { table.Serialize(ar); });
    return 0;
}
