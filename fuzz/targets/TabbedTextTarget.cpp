// Tabbed text from the clipboard: the importer's cells, written into a
// small table (what falls outside is dropped), and, for small blocks, a
// table object made from it as a paste makes one, stored again.

#include "FuzzSupport.h"

#include <QMimeData>

#include <cstdlib>

#include "model/tables/TableObject.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "platform/table/CTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    // Even: the bytes are UTF-8; odd: UTF-16, surrogates and all.
    const QString text = input.selector % 2 == 0
                             ? QString::fromUtf8(input.bytes)
                             : QString::fromUtf16(reinterpret_cast<const char16_t*>(input.bytes.constData()),
                                                  input.bytes.size() / 2);
    QMimeData clipboard;
    clipboard.setText(text);
    Table::CImportFormatTabbedText importer;
    if (!importer.SetData(&clipboard))
        return 0;
    if (importer.GetDataWidth() > Table::CImportFormatTabbedText::kMaxColumns ||
        importer.GetDataHeight() > Table::CImportFormatTabbedText::kMaxRows ||
        (long long)importer.GetDataWidth() * importer.GetDataHeight() > Table::CImportFormatTabbedText::kMaxCells)
        std::abort();

    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(3, 3, 36000, 12000);
    const CPoint at((input.selector >> 1) % 4, (input.selector >> 3) % 4);
    importer.InsertTabbedText(table, at, false);
    table.RefreshChangedCells();
    Fuzz::StoreArchive([&](CArchive& ar) { table.Serialize(ar); });

    if ((long long)importer.GetDataWidth() * importer.GetDataHeight() <= 64) {
        TableObject pasted;
        if (pasted.CreateFromTabbedText(nullptr, &clipboard))
            Fuzz::StoreArchive(&pasted);
    }
    return 0;
}
