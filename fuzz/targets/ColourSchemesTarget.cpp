// The user's colour-scheme table file, in either item form. Whatever it
// holds, the table reads as loaded and writes again.

#include "FuzzSupport.h"

#include "model/ColourScheme.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/SettingsArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    AppColourSchemeTable table;
    if (!SettingsArchive::LoadFromBytes(bytes, table))
        return 0;
    for (int i = 0; i < table.GetCount(); ++i)
        (void)table.FindByName(table.GetAt(i)->GetName());
    const QByteArray written = SettingsArchive::SaveToBytes(table);
    AppColourSchemeTable again;
    if (written.isEmpty() || !SettingsArchive::LoadFromBytes(written, again) || again.GetCount() != table.GetCount())
        std::abort();
    return 0;
}
