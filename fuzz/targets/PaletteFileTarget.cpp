// A palette file of the palette folder, in its package or archive form, as
// the Swatches panel reads it. Whatever is accepted writes again in both
// forms and reads back to the same entries.

#include "FuzzSupport.h"

#include "platform/gdi/CFill.h"
#include "settings/FillTable.h"
#include "settings/PaletteFile.h"

namespace {

bool SameEntries(FillTable& a, FillTable& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (*a.GetFill(i) != *b.GetFill(i))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FillTable table;
    if (!PaletteFile::ReadBytes(bytes, table)) {
        // A refused file leaves nothing half read.
        if (table.GetCount() != 0)
            std::abort();
        return 0;
    }
    for (const bool archiveForm : {false, true}) {
        const QByteArray written = PaletteFile::WriteBytes(table, archiveForm);
        FillTable again;
        if (written.isEmpty() || !PaletteFile::ReadBytes(written, again) || !SameEntries(table, again))
            std::abort();
    }
    return 0;
}
