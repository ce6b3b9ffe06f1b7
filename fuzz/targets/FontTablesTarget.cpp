// An installed font file's bytes, read for the pitch and family a page's
// font list reports (the table directory, "post" and "OS/2").

#include "FuzzSupport.h"

#include "platform/gdi/fonts/VCInstalledFonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const BYTE answer = VCInstalledFonts::ReadPitchAndFamily(bytes);
    // Only the known families and pitches may come out.
    if ((answer & 0x0F) > VARIABLE_PITCH || (answer >> 4) > (FF_DECORATIVE >> 4))
        __builtin_trap();
    return 0;
}
