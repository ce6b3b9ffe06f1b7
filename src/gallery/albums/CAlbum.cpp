/*
 * Holds one album: a list of images read from a small XML file on first use and written back by
 * Save. The path decides the album's name and the place of its thumbnail cache, so a rename goes
 * through SetPath as well. Thumbnail requests and cancellations go to the album's own cache while
 * that is enabled, otherwise to the collection's shared one. Load has to come before any change
 * that Save is to keep.
 */
#include "gallery/albums/CAlbum.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbumImage.h"
#include "gallery/caches/AlbumCache.h"

CAlbum::CAlbum() : m_bLoaded(true), m_pCache(std::make_unique<AlbumCache>()) {}

CAlbum::CAlbum(const CString& path) : m_pCache(std::make_unique<AlbumCache>())
{
    SetPath(path);
}

// A copy gets no cache object, so it does not open the original's cache file a second time. The
// source is not const because it may have to be read first.
CAlbum::CAlbum(IAlbum& other) : m_bLoaded(true), m_bCacheEnabled(false)
{
    SetPath(other.GetPath());
    other.Load();
    for (unsigned i = 0; i < other.GetImageCount(); ++i)
        AddImage(other.GetImage(i)->GetStoredName(), other.GetImage(i)->GetFlags());
}

CAlbum::~CAlbum()
{
    // The images were given a pointer to this album, so they go while its other members still
    // stand.
    m_images.clear();
}

void CAlbum::SetPath(const CString& path)
{
    m_strPath = path;
    m_strName = CString(QFileInfo(path.ToQString()).completeBaseName());
    if (m_bCacheEnabled && m_pCache) {
        QString cache = path.ToQString();
        const QFileInfo info(cache);
        // The suffix and its dot are cut: "/a/Trip.alb" loses 3 + 1 characters and becomes
        // "/a/Trip.cache". If that file cannot be opened, the cache stays off and thumbnails come
        // from the collection.
        if (!info.suffix().isEmpty())
            cache.chop(info.suffix().size() + 1);
        cache += QStringLiteral(".cache");
        m_bCacheEnabled = m_pCache->Open(CString(cache));
    }
}

// Changes only the path: "/a/Old.alb" renamed to "New" becomes "/a/New.alb". Save writes the new
// file, and the collection's SaveAll deletes the old one, whose name is no longer listed.
void CAlbum::SetName(const CString& name)
{
    // Renamed unread, the album would be written nowhere and its old file
    // deleted at exit.
    if (!m_bLoaded)
        Load();
    QString path;
    if (!m_strPath.IsEmpty()) {
        const QFileInfo info(m_strPath.ToQString());
        path = info.path() + u'/' + name.ToQString();
        if (!info.suffix().isEmpty())
            path += u'.' + info.suffix();
    } else {
        CString folder;
        AlbumCollection::GetAlbumsFolder(folder);
        path = folder.ToQString() + u'/' + name.ToQString() + QString::fromUtf16(kExtension);
    }
    SetPath(CString(path));
}

// A later call returns true even after a failed read; m_bReadFailed is what remembers the failure
// and makes Save refuse.
bool CAlbum::Load()
{
    if (m_bLoaded)
        return true;
    // A failed read is not tried again this run.
    m_bLoaded = true;
    QFile file(m_strPath.ToQString());
    if (!file.open(QIODevice::ReadOnly) || !ReadAlbumFile(file.readAll())) {
        m_bReadFailed = true;
        return false;
    }
    return true;
}

bool CAlbum::ReadAlbumFile(const QByteArray& file)
{
    struct Entry
    {
        QString fileName;
        unsigned flags;
    };
    std::vector<Entry> entries;
    QXmlStreamReader xml(file);
    // The first node must be the "album" element: no declaration, comment
    // or processing instruction before it.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            // The reader reports a document start even without a declaration, and the version is
            // then empty. A version means that a declaration was there.
            if (!xml.documentVersion().isEmpty())
                return false;
            continue;
        }
        if (token == QXmlStreamReader::Characters && xml.isWhitespace())
            continue;
        if (token != QXmlStreamReader::StartElement || xml.name() != u"album")
            return false;
        break;
    }
    if (xml.hasError() || !xml.isStartElement())
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"image") {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QLatin1String("filename"))) {
                bool ok = false;
                unsigned flags = attributes.value(QLatin1String("flags")).toUInt(&ok);
                if (!ok)
                    flags = 0;
                // The embed and dpi attributes can only add bits to flags. "True" and "1" set
                // Embed; "0" and "no" leave it as flags had it.
                if (attributes.hasAttribute(QLatin1String("embed"))) {
                    const auto embed = attributes.value(QLatin1String("embed")).trimmed();
                    if (embed.compare(u"true", Qt::CaseInsensitive) == 0 || embed.toInt() != 0)
                        flags |= IAlbumImage::Embed;
                }
                if (attributes.value(QLatin1String("dpi")) == u"96")
                    flags |= IAlbumImage::PlaceAt96Dpi;
                entries.push_back({attributes.value(QLatin1String("filename")).toString(), flags});
            }
        }
        // Moves past the end of this element. Without it the next readNextStartElement would meet
        // that end, return false and stop the loop after the first image.
        xml.skipCurrentElement();
    }
    // The rest of the document must parse too, or nothing is read.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return false;
    for (const Entry& entry : entries)
        AddImage(CString(entry.fileName), entry.flags);
    return true;
}

// Writes no XML declaration, because ReadAlbumFile rejects a file that has one.
QByteArray CAlbum::WriteAlbumFile() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(false);
    xml.writeStartElement(QStringLiteral("album"));
    for (const auto& image : m_images) {
        xml.writeEmptyElement(QStringLiteral("image"));
        xml.writeAttribute(QStringLiteral("filename"), image->GetStoredName().ToQString());
        xml.writeAttribute(QStringLiteral("flags"), QString::number(image->GetFlags()));
    }
    xml.writeEndElement();
    return text;
}

bool CAlbum::Save()
{
    // After a failed read the list is not what the file holds, so the file is left as it is.
    // QSaveFile likewise replaces the old file only at commit.
    if (m_bReadFailed || m_strPath.IsEmpty())
        return false;
    QSaveFile file(m_strPath.ToQString());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = WriteAlbumFile();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void CAlbum::StopCache()
{
    if (m_pCache)
        m_pCache->StopThread();
}

void CAlbum::AddImage(const CString& storedName, unsigned flags)
{
    // A name equal to a listed image's path, case ignored, is dropped without notice, so the first
    // entry and its flags win.
    if (FindImage(storedName))
        return;
    m_images.push_back(std::make_unique<CAlbumImage>(this, storedName, flags));
    if (m_bCacheEnabled && m_pCache)
        m_pCache->Refresh(m_images.back()->GetPath());
}

void CAlbum::AddImages(IAlbum* other)
{
    for (unsigned i = 0; other && i < other->GetImageCount(); ++i)
        AddImage(other->GetImage(i)->GetStoredName(), other->GetImage(i)->GetFlags());
}

void CAlbum::RemoveImage(const CString& path)
{
    for (auto it = m_images.begin(); it != m_images.end(); ++it) {
        if ((*it)->GetPath().CompareNoCase(path) != 0)
            continue;
        if (m_bCacheEnabled && m_pCache)
            m_pCache->DeleteEntry(path);
        // The erase invalidates the iterator, so the loop has to be left at once.
        m_images.erase(it);
        return;
    }
}

void CAlbum::RemoveAll()
{
    m_images.clear();
    if (m_bCacheEnabled && m_pCache)
        m_pCache->Clear();
}

IAlbumImage* CAlbum::GetImage(unsigned index) const
{
    return index < m_images.size() ? m_images[index].get() : nullptr;
}

IAlbumImage* CAlbum::FindImage(const CString& path) const
{
    for (const auto& image : m_images)
        if (image->GetPath().CompareNoCase(path) == 0)
            return image.get();
    return nullptr;
}

Kernel::CPtr<VorelGDI::CBitmap>& CAlbum::GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap, const CString& path,
                                                      IImageCallback* callback)
{
    if (m_bCacheEnabled && m_pCache) {
        bitmap = m_pCache->GetThumbnail(path, callback);
        return bitmap;
    }
    return AlbumCollection::Instance().GetThumbnail(bitmap, path, callback);
}

// Has to choose between the two caches by the same test as GetThumbnail, or the callback would
// stay registered in the other one.
void CAlbum::CancelThumbnail(const CString& path, IImageCallback* callback)
{
    if (m_bCacheEnabled && m_pCache)
        m_pCache->RemoveListener(path, callback);
    else
        AlbumCollection::Instance().CancelThumbnail(path, callback);
}

// The cast to IAlbum& selects the constructor that copies image by image. Const is cast away
// because that constructor calls Load, so cloning an unread album reads its file.
IAlbum* CAlbum::Clone() const
{
    return new CAlbum(static_cast<IAlbum&>(const_cast<CAlbum&>(*this)));
}

IImageTagList* CAlbum::GetImageTags(const CString& path)
{
    // Null when the album has no cache in use, so callers have to check.
    return m_bCacheEnabled && m_pCache ? &m_pCache->GetTags(path) : nullptr;
}

// The collection calls StopCache first, so that the cache's thread has ended before its file is
// closed and deleted.
void CAlbum::DeleteCacheFile()
{
    if (m_bCacheEnabled && m_pCache)
        m_pCache->CloseAndDelete();
}
