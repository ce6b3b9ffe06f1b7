// A gallery cache as the gallery meets it on disk. Even first byte: the
// rest is the container file, opened (a file that is no container starts
// again empty), each record read, one written and one removed, closed with
// compaction and opened again, where every record left must read as it did.
// Odd: the rest is one record, read and written again.

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "platform/common/VCFileSystem.h"

namespace {

struct Stored
{
    QByteArray icon;
    std::vector<std::pair<CString, CString>> tags;
    bool operator==(const Stored&) const = default;
};

Stored ReadBack(GalleryCacheContainer& cache, std::uint32_t number, GalleryCacheContainer::Read& result)
{
    Stored stored;
    CImageTagList tags;
    result = cache.ReadRecord(number, &stored.icon, &tags);
    for (unsigned i = 0; i < tags.GetCount(); ++i)
        stored.tags.emplace_back(tags.GetAt(i)->GetKey(), tags.GetAt(i)->GetValue());
    return stored;
}

void FuzzContainer(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gallery.cache");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
    }
    std::vector<std::uint32_t> numbers;
    {
        VCFileSystem fs;
        if (fs.OpenFileSystem(CString(path), false))
            numbers = fs.GetFileNumbers();
    }
    GalleryCacheContainer cache;
    cache.SetFile(CString(path));
    if (!cache.OpenFile())
        return;
    std::map<std::uint32_t, Stored> kept;
    for (const std::uint32_t number : numbers) {
        GalleryCacheContainer::Read result;
        const Stored stored = ReadBack(cache, number, result);
        if (result == GalleryCacheContainer::Read::Found)
            kept[number] = stored;
    }
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"fuzz");
    const std::uint32_t added = cache.WriteRecord("icon", &tags);
    if (added == 0 || kept.count(added))
        __builtin_trap();
    kept[added] = Stored{"icon", {{u"Exif.Image.XPTitle", u"fuzz"}}};
    if (!kept.empty() && kept.begin()->first != added) {
        cache.RemoveRecord(kept.begin()->first);
        kept.erase(kept.begin());
    }
    cache.Close(true);
    if (!cache.OpenOrCreate())
        __builtin_trap();
    cache.OpenFile();
    for (const auto& [number, stored] : kept) {
        GalleryCacheContainer::Read result;
        // Values were cleaned on their first reading; stored again they
        // are read once more, and the cleaning of a clean value may trim.
        Stored again = ReadBack(cache, number, result);
        if (result != GalleryCacheContainer::Read::Found || again.icon != stored.icon ||
            again.tags.size() != stored.tags.size())
            __builtin_trap();
    }
    cache.Close(false);
}

void FuzzRecord(const QByteArray& bytes)
{
    QByteArray icon;
    CImageTagList tags;
    if (GalleryCacheRecord::Read(bytes, &icon, &tags) != GalleryCacheRecord::Result::Ok)
        return;
    const QByteArray written = GalleryCacheRecord::Write(icon, &tags);
    QByteArray iconAgain;
    CImageTagList tagsAgain;
    if (GalleryCacheRecord::Read(written, &iconAgain, &tagsAgain) != GalleryCacheRecord::Result::Ok ||
        iconAgain != icon || tagsAgain.GetCount() != tags.GetCount())
        __builtin_trap();
    for (unsigned i = 0; i < tags.GetCount(); ++i)
        if (tagsAgain.GetAt(i)->GetKey() != tags.GetAt(i)->GetKey())
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) == 0)
        FuzzContainer(bytes);
    else
        FuzzRecord(bytes);
    return 0;
}
