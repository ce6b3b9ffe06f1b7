// An album cache as an album meets it beside its file. Even first byte:
// the rest is the container, opened (a file that is no container starts
// again empty), every indexed entry's items and thumbnail read, one entry
// stored and the container opened again, where the stored one must be
// found. Odd: the rest is an index alone, read against entries 1 to 64.
// The cache's thread never runs: the index names files of this machine.

#include "FuzzSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gallery/caches/AlbumCache.h"

namespace {

void FuzzContainer(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Fuzz.cache");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
    }
    std::map<CString, std::uint32_t> index;
    {
        VCFileSystem fs;
        if (fs.OpenFileSystem(CString(path), false) && fs.FileExists(0)) {
            QByteArray raw(qsizetype(fs.GetFileLength(0)), Qt::Uninitialized);
            raw.resize(qsizetype(fs.ReadFile(0, raw.data(), std::uint32_t(raw.size()))));
            index = AlbumCache::ReadIndex(raw, fs.GetFileNumbers());
        }
    }
    const CString stored(dir.filePath("stored.jpg"));
    {
        AlbumCache cache;
        cache.StopThread();
        if (!cache.Open(CString(path)))
            return;
        for (const auto& entry : index) {
            cache.GetTags(entry.first);
            cache.GetThumbnail(entry.first, nullptr);
        }
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::gray);
        CImageTagList tags;
        tags.Add(CString(u"xmp"), CString(u"fuzz"));
        cache.StoreThumbnail(stored, image, tags);
    }
    AlbumCache again;
    again.StopThread();
    if (!again.Open(CString(path)) || again.GetTags(stored).GetCount() != 1)
        __builtin_trap();
}

void FuzzIndex(const QByteArray& bytes)
{
    std::vector<std::uint32_t> entries;
    for (std::uint32_t i = 0; i <= 64; ++i)
        entries.push_back(i);
    const auto index = AlbumCache::ReadIndex(bytes, entries);
    // What is written reads back to as many pictures.
    if (AlbumCache::ReadIndex(AlbumCache::WriteIndex(index), entries).size() > index.size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The placeholder thumbnails draw text: an offscreen GUI application.
    Fuzz::Start();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) == 0)
        FuzzContainer(bytes);
    else
        FuzzIndex(bytes);
    return 0;
}
