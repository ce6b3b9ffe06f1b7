// The older object style sheet of documents of versions 11 to 14, alone in
// its archive form as the document reader reads it; what is accepted is
// stored again in both forms and copied.

#include "FuzzSupport.h"

#include "model/styles/ObjectStyleSheet.h"
#include "platform/mfc/CArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    ObjectStyleSheet sheet;
    if (Fuzz::Accepted([&] { Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { sheet.Serialize(ar); }); })) {
        Fuzz::StoreArchive([&](CArchive& ar) { sheet.Serialize(ar); });
        Fuzz::StoreProperties(sheet);
        const ObjectStyleSheet copy(sheet);
        if (!copy.IsEqual(sheet))
            __builtin_trap();
    }
    return 0;
}
