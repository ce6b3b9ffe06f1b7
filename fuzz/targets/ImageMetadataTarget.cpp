// A picture file as the album cache meets it: its XMP, IPTC and Exif items
// read by ReadImageMetadata.

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ReadImageMetadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.jpg");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    CImageTagList tags;
    ReadImageMetadata(CString(path), tags);
    // Every item holds a key.
    for (unsigned i = 0; i < tags.GetCount(); ++i)
        if (tags.GetAt(i)->GetKey().IsEmpty())
            __builtin_trap();
    return 0;
}
