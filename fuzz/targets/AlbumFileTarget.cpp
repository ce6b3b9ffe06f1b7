// An album file as the collection meets it in the albums folder: read
// through CAlbum::Load; what it read is written and must read back to the
// same stored names and flags.

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include "gallery/albums/CAlbum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Fuzz.alb");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    CAlbum album{CString(path)};
    album.StopCache();
    if (!album.Load())
        return 0;
    CAlbum again;
    again.StopCache();
    if (!again.ReadAlbumFile(album.WriteAlbumFile()) || again.GetImageCount() != album.GetImageCount())
        __builtin_trap();
    for (unsigned i = 0; i < album.GetImageCount(); ++i)
        if (again.GetImage(i)->GetStoredName() != album.GetImage(i)->GetStoredName() ||
            again.GetImage(i)->GetFlags() != album.GetImage(i)->GetFlags())
            __builtin_trap();
    return 0;
}
