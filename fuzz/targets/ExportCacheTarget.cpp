// Export cache data in its archive form (selector 0) and its property form
// (selector 1), then used as a screen drawing uses it: the cache file looked
// for inside a folder of this process, and stored again in both forms.

#include "FuzzSupport.h"

#include <QFileInfo>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/mfc/CArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    CObject* object = nullptr;
    if ((input.selector & 1) == 0) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                object = ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CExportCacheData));
            });
        });
    } else {
        object = Fuzz::TakeObject(input.bytes, RUNTIME_CLASS(VorelGDI::CExportCacheData));
    }
    auto* cache = dynamic_cast<VorelGDI::CExportCacheData*>(object);
    if (!cache) {
        Fuzz::Release(object);
        return 0;
    }
    const QString folder = QFileInfo(Fuzz::TempFilePath(QStringLiteral("x"))).path();
    cache->SetCachePath(CString(folder));
    const QString found = cache->GetCheckedCacheFile();
    if (!found.isEmpty() && QFileInfo(found).path() != QFileInfo(folder).canonicalFilePath())
        __builtin_trap();
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    (void)resource->LoadFromExportCache(cache);
    Fuzz::StoreArchive(cache);
    Fuzz::StoreProperties(*cache);
    Fuzz::Release(object);
    return 0;
}
