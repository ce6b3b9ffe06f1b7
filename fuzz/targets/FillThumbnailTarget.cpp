// Thumbnail files of the bitmap-fill gallery, read from a file: the package
// form, the older single-object file or the older raw form, whichever the
// bytes hold. An entry that was read must save again.

#include "FuzzSupport.h"

#include <QFile>
#include <QImageReader>

#include <cstdlib>
#include <memory>

#include "model/CFillBitmapThumbnail.h"
#include "platform/gdi/bitmaps/FilterManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    static VorelGDI::FilterManager filters;
    // Far above every seed, far below the bitmap limits the program allows.
    QImageReader::setAllocationLimit(64);

    const Fuzz::Input input(data, size);
    const QString path = Fuzz::TempFilePath("entry.thm");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input.bytes);
    }
    CFillBitmapThumbnail entry(0, (input.selector & 2) != 0, VCFileName(CString(u"/fills")),
                               VCFileName(CString(u"/user/fills")));
    bool loaded = false;
    if (!Fuzz::Accepted([&] { loaded = entry.LoadFromFile(CString(path), (input.selector & 1) != 0); }))
        return 0;
    if (!loaded) {
        Fuzz::NoteRefusal("the thumbnail file was not read");
        return 0;
    }
    VCFileName name;
    entry.GetFileName(name);
    const std::unique_ptr<CFillBitmapThumbnail> copy(entry.Clone());
    if (!(*copy == entry) || !entry.SaveToFile(CString(Fuzz::TempFilePath("saved.thm"))))
        std::abort();
    return 0;
}
