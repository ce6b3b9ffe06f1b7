// A document's list of table formats, read from property XML into a list
// that already holds one; an accepted list is written again and its
// formats applied to a small table.

#include "FuzzSupport.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"
#include "platform/table/TableFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    Table::TableFormats formats;
    formats.Add(CString(u"Held"));
    bool read = false;
    if (Fuzz::Accepted([&] {
            Fuzz::ReadProperties(input.bytes, [&](VCClassProperty& node) { read = formats.SetProperties(&node); });
        }) && read) {
        Fuzz::StoreProperties([&](VCClassProperty& node) { formats.GetProperties(&node); });
        Story::FixedMetricsFontProvider fonts;
        Table::CFactory factory(&fonts);
        Table::CTable table;
        table.SetFactory(&factory);
        table.Create(2, 3, 36000, 12000);
        for (int i = 0; i < formats.GetCount(); ++i)
            table.SetTableFormat(formats.GetAt(i), true);
    } else if (!read) {
        Fuzz::NoteRefusal("table formats refused");
    }
    return 0;
}
