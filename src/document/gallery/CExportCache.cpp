#include "document/gallery/CExportCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include "platform/gdi/CExportCacheData.h"

void CExportCache::Queue(CObject* object, Spread* spread)
{
    if (!object)
        return;
    for (Pending& pending : m_pending)
        if (pending.object == object) {
            pending.spread = spread;
            return;
        }
    m_pending.push_back({object, spread});
}

bool CExportCache::TakeNext(Pending& next)
{
    if (m_pending.empty())
        return false;
    next = m_pending.front();
    m_pending.erase(m_pending.begin());
    return true;
}

void CExportCache::Forget(CObject* object)
{
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.object == object; });
}

void CExportCache::AssignFileName(VorelGDI::CExportCacheData& data)
{
    data.SetCachePath(m_strFolder);
    const QDir folder(m_strFolder.ToQString());
    if (!data.GetFileName().IsEmpty() && VorelGDI::CExportCacheData::IsValidFileName(data.GetFileName()))
        return;
    // A fresh name no file in the folder has yet.
    for (;; ++m_nNextName) {
        const QString name = QStringLiteral("pic%1").arg(m_nNextName);
        if (folder.entryList({name + QStringLiteral("*")}, QDir::Files | QDir::Hidden).isEmpty()) {
            data.SetFileName(CString(name));
            ++m_nNextName;
            return;
        }
    }
}

bool CExportCache::StoreImage(VorelGDI::CExportCacheData& data, const QImage& image, const char* format, int quality)
{
    const QByteArray type(format);
    const bool jpeg = type == "jpg" || type == "jpeg";
    if (image.isNull() || (!jpeg && type != "png") || m_strFolder.IsEmpty()) {
        data.Reset();
        return false;
    }
    AssignFileName(data);
    data.SetExtension(CString(jpeg ? u"jpg" : u"png"));
    const CString path = data.GetFullPath();
    // The folder is the cache's own; the name was checked when set.
    QSaveFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::WriteOnly) ||
        !image.save(&file, jpeg ? "JPEG" : "PNG", jpeg ? std::clamp(quality, 0, 100) : -1) || !file.commit()) {
        data.Reset();
        return false;
    }
    // The first four bytes of a digest of the pixels; 0 stands for none.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()), QCryptographicHash::Sha1);
    const quint32 checksum = qFromBigEndian<quint32>(digest.constData());
    data.SetChecksum(checksum ? checksum : 1);
    data.SetQuality(jpeg ? std::clamp(quality, 0, 100) : -1);
    data.SetCurrent(true);
    data.SetStatus(data.GetStatus() | VorelGDI::CExportCacheData::StatusRendered);
    return true;
}
