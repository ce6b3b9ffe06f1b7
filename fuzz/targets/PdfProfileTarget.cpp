// A "PDF_Profile" file as the slide show's profile list loads it. What
// reads is written again and must read back the same, and a refused file
// leaves the settings as they were.

#include "FuzzSupport.h"

#include <QByteArray>

#include <cstdlib>

#include "pdf/PublishPDFSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PublishPDFSettings settings;
    if (!settings.ReadProfile(bytes)) {
        if (!(settings == PublishPDFSettings()))
            std::abort();
        return 0;
    }
    PublishPDFSettings again;
    if (!again.ReadProfile(settings.WriteProfile()) || !(again == settings))
        std::abort();
    return 0;
}
