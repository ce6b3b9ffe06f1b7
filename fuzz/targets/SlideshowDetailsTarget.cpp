// A slide as the slide list pastes it from the clipboard. What reads is
// written again and must read back the same slide.

#include "FuzzSupport.h"

#include <QByteArray>

#include <cstdlib>

#include "document/print/PublishPDFPageSettings.h"
#include "pdf/SlideshowDetails.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::unique_ptr<PublishPDFPageSettings> slide = SlideshowDetails::Read(bytes);
    if (!slide)
        return 0;
    const std::unique_ptr<PublishPDFPageSettings> again = SlideshowDetails::Read(SlideshowDetails::Write(*slide));
    if (!again || *again != *slide)
        std::abort();
    return 0;
}
