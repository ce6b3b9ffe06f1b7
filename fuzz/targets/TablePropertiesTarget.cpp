// The table engine's property form, read from property XML; an accepted
// table is written again and its formulas computed.

#include "FuzzSupport.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"

// Takes a table through storing, recalculation and layout only if Accepted and SetProperties both
// return true; a refusal is noted only when read stays false.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    // Locals are destroyed in reverse order, so the fonts outlast the factory, and the factory the
    // table.
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    bool read = false;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& node) { read = table.SetProperties(&node); });
        }) && read) {
        Fuzz::StoreProperties([&](VCClassProperty& node) { table.GetProperties(&node); });
        table.RefreshChangedCells();
        // Widening before the multiplication keeps large counts from wrapping at 32 bits; 20 by 20
        // is laid out, 21 by 20 is not.
        if (ULONGLONG(table.GetColumnCount()) * ULONGLONG(table.GetRowCount()) <= 400)
            table.Recompose(nullptr);
    } else if (!read) {
        Fuzz::NoteRefusal("table properties refused");
    }
    return 0;
}
