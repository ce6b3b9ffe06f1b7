// The user's table format file: a package whose property object holds the
// whole format list. What is read must save and read back to the same
// formats, and merge under the built-in formats by GUID.

#include "FuzzSupport.h"

#include <cstdlib>

#include "document/TableFormats.h"
#include "platform/table/TableFormat.h"
#include "settings/SettingsArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    Table::TableFormats read;
    bool loaded = false;
    if (!Fuzz::Accepted([&] { loaded = SettingsArchive::LoadFromBytes(input.bytes, read); }))
        return 0;
    if (!loaded) {
        Fuzz::NoteRefusal("not a table format file");
        return 0;
    }

    const QByteArray package = SettingsArchive::SaveToBytes(read);
    Table::TableFormats again;
    if (package.isEmpty() || !SettingsArchive::LoadFromBytes(package, again) || again.GetCount() != read.GetCount())
        std::abort();
    for (int i = 0; i < read.GetCount(); ++i)
        if (!again.GetAt(i) || !again.GetAt(i)->MatchesGuid(read.GetAt(i)->GetGuid()))
            std::abort();

    // The built-in formats keep their places over the user's of their GUID.
    TableFormats merged;
    TableFormats::AddBuiltInFormats(merged);
    const int builtIn = merged.GetCount();
    CString names[8];
    for (int i = 0; i < builtIn && i < 8; ++i)
        names[i] = merged.GetAt(i)->GetName();
    for (int i = 0; i < read.GetCount(); ++i)
        if (!merged.GetByGuid(read.GetAt(i)->GetGuid()))
            merged.Save(*read.GetAt(i));
    for (int i = 0; i < builtIn && i < 8; ++i)
        if (merged.GetAt(i)->GetName() != names[i])
            std::abort();

    return 0;
}
