// The registry's text file. A refused file leaves an empty registry; an
// accepted one must come back the same through its own writer.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/common/VCRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    VCRegistry registry(0);
    if (!registry.ReadText(bytes)) {
        if (!registry.GetKeyList(u"").empty() || registry.GetError().isEmpty())
            std::abort();
        return 0;
    }
    // Used as the program would: every key listed, every value read.
    for (const CString& key : registry.GetKeyList(u"")) {
        for (const CString& name : registry.GetValueNameList(key, 1)) {
            QByteArray raw;
            (void)registry.GetString(key, name);
            (void)registry.GetInt(key, name);
            (void)registry.Get(key, name, raw);
        }
    }
    const QByteArray written = registry.WriteText();
    VCRegistry again(0);
    if (!again.ReadText(written) || again.WriteText() != written)
        std::abort();
    return 0;
}
