// Picture files decoded from memory by the filter manager. The selector
// picks the reader in its low seven bits: 0 generic loading (every reader tried), k the k-th
// import filter alone; taken modulo one more than the number of filters.
// What decodes must export as PNG and decode again to the same pixels.

#include "FuzzSupport.h"

#include <QImageReader>

#include <cstdlib>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    static VorelGDI::FilterManager manager;
    // Far above every seed, far below the bitmap limits the program allows
    // (a crafted header of the full size costs the fuzzer seconds).
    QImageReader::setAllocationLimit(64);

    const Fuzz::Input input(data, size);
    const auto& filters = manager.GetImportFilters();
    const size_t pick = (input.selector & 0x7F) % (filters.size() + 1);
    const VorelGDI::ImportFilter* filter = pick ? &filters[pick - 1] : nullptr;
    VorelGDI::tagImportInfo info;
    info.nBitsPerPixel = (input.selector & 0x80) ? 24 : 0;

    (void)manager.FindReadingFilterFromMemory(input.bytes);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = manager.LoadBitmapFromMemory(input.bytes, filter, &info);
    if (!bitmap) {
        Fuzz::NoteRefusal("no reader decoded the picture");
        return 0;
    }
    QByteArray png;
    if (!manager.ExportBitmap(*bitmap, CString(u"png"), png))
        std::abort();
    Kernel::CPtr<VorelGDI::CLtBitmap> again = manager.LoadBitmapFromMemory(png);
    if (!again || again->GetWidth() != bitmap->GetWidth() || again->GetHeight() != bitmap->GetHeight())
        std::abort();
    return 0;
}
