/*
 * Fits gallery pictures to a box and derives export names from their checksums. Fitting works on a
 * copy and leaves the source bitmap as it was. Naming folds the checksum to 16 bits and probes the
 * folder from there. A name is tested but not reserved, so a file must be on disk before the next
 * name in that folder is chosen.
 */
#include "gallery/objects/GalleryBitmaps.h"

#include <QDir>
#include <QFileInfo>

#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CBaseBitmap.h"

using VorelGDI::CLtBitmap;

int GallerySubsampleLevel(int boxWidth, int boxHeight, int sourceWidth, int sourceHeight)
{
    return VorelGDI::BitmapResourceResolutionManager::GetInstance().ChooseLevel(sourceWidth, sourceHeight,
                                                                                boxWidth, boxHeight);
}

Kernel::CPtr<CLtBitmap> FitGalleryBitmap(const CLtBitmap* bitmap, int boxWidth, int boxHeight,
                                         bool keepAspect)
{
    if (!bitmap || !bitmap->IsValid())
        return nullptr;
    // Both sides must fit: a 300 by 50 bitmap in a 200 by 100 box still goes on to be resampled.
    if (bitmap->GetWidth() <= boxWidth && bitmap->GetHeight() <= boxHeight)
        return Kernel::CPtr<CLtBitmap>(new CLtBitmap(*bitmap));
    const CSize target =
        keepAspect ? Kernel::CBaseBitmap::GetThumbnailSize(CSize(bitmap->GetWidth(), bitmap->GetHeight()),
                                                           CSize(boxWidth, boxHeight))
                   : CSize(boxWidth, boxHeight);
    Kernel::CPtr<CLtBitmap> fitted(new CLtBitmap(*bitmap));
    if (!fitted->Resize(target.cx, target.cy, CLtBitmap::ResampleSmooth))
        return nullptr;
    return fitted;
}

std::uint16_t GalleryChecksum16(const CLtBitmap& bitmap)
{
    const std::uint32_t crc = bitmap.GetChecksum();
    // Both halves of the checksum count: 0x12345678 gives 0x1234 ^ 0x5678 = 0x444c.
    return std::uint16_t((crc >> 16) ^ (crc & 0xffff));
}

CString MakeGalleryExportName(const CLtBitmap& bitmap, const CString& folder)
{
    return MakeGalleryExportName(GalleryChecksum16(bitmap), folder);
}

CString MakeGalleryExportName(std::uint16_t checksum, const CString& folder)
{
    const QDir dir(folder.ToQString());
    std::uint16_t n = checksum;
    // n is 16 bits wide and wraps from 0xffff to 0, so 0x10000 tries test each possible name once.
    for (int tries = 0; tries < 0x10000; ++tries, ++n) {
        const QString base = QString::number(n, 16);
        if (!QFileInfo::exists(dir.filePath(base + QStringLiteral(".jpg"))))
            return CString(base);
    }
    return CString();
}
