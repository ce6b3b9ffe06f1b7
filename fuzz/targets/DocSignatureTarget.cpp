// The document signature and summary: the selector's low bit picks the
// compound file's "Signature" stream (archive form) or the package's
// summary fork (property form, with its embedded signature). What was
// accepted is judged and stored again as a save would.

#include "FuzzSupport.h"

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/mfc/CArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    DornelDoc document;
    const bool read = Fuzz::Accepted([&] {
        if (input.selector % 2 == 0)
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) { document.SerializeSignature(ar); }, &document);
        else
            Fuzz::ReadProperties(input.bytes,
                                 [&](VCClassProperty& fork) { (void)document.GetSummary().ReadSummaryFork(fork); });
    });
    if (!read)
        return 0;
    DocSignature& signature = document.GetSignature();
    (void)signature.CanOpen();
    (void)signature.GetLastSavedBy();
    (void)signature.IsUnsupportedDornelDocument();
    Fuzz::StoreArchive([&](CArchive& ar) { document.SerializeSignature(ar); }, &document);
    Fuzz::StoreProperties([&](VCClassProperty& fork) { document.GetSummary().WriteSummaryFork(fork, 1); });
    return 0;
}
