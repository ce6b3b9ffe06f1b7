// The table engine's archive form; an accepted table is written again,
// laid out and its formulas computed.

#include "FuzzSupport.h"

#include "platform/mfc/CArchive.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    if (Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { table.Serialize(ar); }); })) {
        Fuzz::StoreArchive([&](CArchive& ar) { table.Serialize(ar); });
        table.RefreshChangedCells();
        // Layout only for tables small enough to lay out quickly.
        if (ULONGLONG(table.GetColumnCount()) * ULONGLONG(table.GetRowCount()) <= 400 && input.selector % 2 == 0)
            table.Recompose(nullptr);
        if (table.GetColumnCount() > 0 && input.selector % 3 == 0)
            table.DelX(1, 0);
        if (table.GetRowCount() > 1 && input.selector % 5 == 0)
            table.InsY(1, 1);
    }
    return 0;
}
