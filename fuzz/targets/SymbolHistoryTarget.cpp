// The recent symbols kept in the user's registry: the packed property form
// or the older archive form. What is read must write and read back alike.

#include "FuzzSupport.h"

#include <cstdlib>

#include "ui/SymbolHistoryList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SymbolHistoryList list;
    bool loaded = false;
    if (!Fuzz::Accepted([&] { loaded = list.Read(bytes); }))
        return 0;
    if (!loaded) {
        if (!list.IsEmpty())
            std::abort();
        Fuzz::NoteRefusal("not a symbol history");
        return 0;
    }
    if (list.GetCount() > SymbolHistoryList::kMaxItems)
        std::abort();
    SymbolHistoryList again;
    const QByteArray written = list.Write();
    if (written.isEmpty() || !again.Read(written) || again.GetCount() != list.GetCount())
        std::abort();
    for (int i = 0; i < list.GetCount(); ++i)
        if (!(again.GetAt(i) == list.GetAt(i)))
            std::abort();
    return 0;
}
