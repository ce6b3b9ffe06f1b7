/*
 * Keeps the list of objects whose cached pictures must be drawn again, and writes drawn pictures
 * into the cache folder. AddObject fills the list and starts the worker made by the factory;
 * TakeNext and PutBack move entries out and back, and StoreImage writes the file and updates its
 * record. A timer on the application's thread starts the visitor from time to time. Several
 * threads may call in, so the list has its own lock, m_queueLock; it is the innermost one, and no
 * other lock is taken while it is held.
 */
#include "document/gallery/CExportCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "document/DornelDoc.h"
#include "document/gallery/CExportCacheVisitorThread.h"
#include "document/gallery/CacheFolder.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/threads/VCWorkerThread.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"

namespace {

// One factory serves all caches. It has to be set before a cache is made, since the constructor
// creates no timer without it.
CExportCache::WorkerFactory& Factory()
{
    static CExportCache::WorkerFactory factory;
    return factory;
}

// In milliseconds. The interval in force also steers OnTimer: at any value but the 200 of
// kRequestInterval a tick sets the visitor's whole-document request.
constexpr int kFirstInterval = 5000;
constexpr int kIdleInterval = 78000;
constexpr int kRequestInterval = 200;

} // namespace

namespace {

// The caches alive, so that a bitmap record that goes leaves every queue.
std::mutex& LiveCachesLock()
{
    static std::mutex lock;
    return lock;
}

std::set<CExportCache*>& LiveCaches()
{
    static std::set<CExportCache*> caches;
    return caches;
}

void DropGoingRecord(const VorelGDI::CExportCacheData* going)
{
    // Held through the whole loop: a cache being destroyed needs this lock to leave the set, so
    // none can go while it is visited.
    const std::lock_guard<std::mutex> lock(LiveCachesLock());
    for (CExportCache* cache : LiveCaches())
        cache->RemoveQueuedRecord(going);
}

} // namespace

CExportCache::CExportCache(DornelDoc* document, const CString& folder, bool keepFolder)
    : m_pDocument(document), m_pVisitor(std::make_unique<CExportCacheVisitorThread>(*this)), m_strFolder(folder),
      m_bKeepFolder(keepFolder)
{
    {
        const std::lock_guard<std::mutex> lock(LiveCachesLock());
        LiveCaches().insert(this);
        VorelGDI::CExportCacheData::SetGoingHandler(&DropGoingRecord);
    }
    // Background looks only where a worker draws what they find.
    QCoreApplication* application = QCoreApplication::instance();
    if (!Factory() || !application)
        return;
    m_pTimer = new QTimer;
    // A cache may be made on another thread, but a timer fires only through the event loop of the
    // thread it lives on. It is moved before it is started.
    if (m_pTimer->thread() != application->thread())
        m_pTimer->moveToThread(application->thread());
    QObject::connect(m_pTimer, &QTimer::timeout, m_pTimer, [this] { OnTimer(); });
    SetTimerInterval(kFirstInterval);
}

CExportCache::~CExportCache()
{
    {
        // Leaves the set first, so that a record going away no longer reaches a cache that is
        // being taken down.
        const std::lock_guard<std::mutex> lock(LiveCachesLock());
        LiveCaches().erase(this);
    }
    // The visitor sets the timer: it ends before the timer goes.
    m_pVisitor->Abort();
    m_pVisitor->WaitUntilFinished();
    if (m_pTimer) {
        // The connection captures this cache, and with deleteLater the timer can outlive it, so
        // the connection is cut first.
        QObject::disconnect(m_pTimer, nullptr, nullptr, nullptr);
        QTimer* timer = std::exchange(m_pTimer, nullptr);
        if (timer->thread() == QThread::currentThread())
            delete timer;
        else
            timer->deleteLater();
    }
    // The worker has to be finished before the folder is deleted, as it may still be writing
    // there.
    if (m_pWorker) {
        m_pWorker->Abort();
        m_pWorker->WaitUntilFinished();
        m_pWorker.reset();
    }
    // Only a folder the program made in its cache root is ever deleted.
    if (!m_bSaved && !m_bKeepFolder && !m_strFolder.IsEmpty())
        CacheFolder::DeleteOwned(m_strFolder);
}

void CExportCache::SetWorkerFactory(WorkerFactory factory)
{
    Factory() = std::move(factory);
}

void CExportCache::StartWorker()
{
    // Suspend sets the first flag and AbortAll both; Resume clears both, RestartExport only the
    // second.
    if (m_bHeld || m_bStopped)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_pending.empty())
            return;
    }
    // Keeps two threads that add objects at once from making two workers. The worker is made on
    // first need and used again afterwards.
    const std::lock_guard<std::mutex> starting(m_workerLock);
    if (!m_pWorker && Factory())
        m_pWorker = Factory()(*this);
    if (m_pWorker && !m_pWorker->IsExecuting())
        m_pWorker->Start();
}

void CExportCache::Suspend()
{
    // Only new starts are held back; a worker already running is left alone, unlike in AbortAll.
    m_bHeld = true;
    m_pVisitor->Pause();
}

void CExportCache::AbortAll()
{
    // The flags are set before the waiting, so that an object added meanwhile cannot start the
    // worker again.
    Suspend();
    m_bStopped = true;
    SetTimerInterval(kIdleInterval);
    // Work under way is given up: what it took goes back to the queue.
    m_pVisitor->Abort();
    m_pVisitor->WaitUntilFinished();
    if (m_pWorker) {
        m_pWorker->Abort();
        m_pWorker->WaitUntilFinished();
    }
}

void CExportCache::Resume()
{
    m_bHeld = m_bStopped = false;
    m_pVisitor->Resume();
    StartWorker();
}

void CExportCache::Notify(int notice, CObject* object)
{
    m_nLastNotice = notice;
    m_pLastNoticeObject = object;
    // A notice about anything but a spread becomes a request with a null spread.
    RequestVisit(notice, dynamic_cast<Spread*>(object));
}

void CExportCache::RequestVisit(int kind, const Spread* spread)
{
    // Kinds other than 1 and 2 count as 0, so a notice of 7 is passed on as 0.
    m_pVisitor->Request(kind == 1 || kind == 2 ? kind : 0, spread);
}

void CExportCache::SetTimerInterval(int milliseconds)
{
    m_nTimerInterval = milliseconds;
    if (!m_pTimer)
        return;
    // The timer belongs to the UI thread; a worker's change reaches it there.
    QMetaObject::invokeMethod(
        m_pTimer, [timer = m_pTimer, milliseconds] { timer->start(milliseconds); }, Qt::AutoConnection);
}

void CExportCache::OnTimer()
{
    // A skipped tick is not lost for good: the timer repeats and the next one tries again.
    if (m_pVisitor->IsExecuting() || (m_pDocument && m_pDocument->IsLoading()))
        return;
    if (m_nTimerInterval != kRequestInterval)
        m_pVisitor->SetWholeDocumentRequest(true);
    m_pVisitor->Start();
}

void CExportCache::RestartExport()
{
    m_bStopped = false;
    StartWorker();
}

void CExportCache::AddObject(CObject* object, Spread* spread, bool requestVisit)
{
    if (!object)
        return;
    const VorelGDI::CExportCacheData* record = nullptr;
    QString name;
    if (auto* bitmap = dynamic_cast<BitmapObject*>(object))
        if (VorelGDI::CExportCacheData* data = bitmap->GetExportCacheData()) {
            data->SetCurrent(false);
            // The name is given before the object is queued, and the entry takes a copy, so
            // MakeUniqueName can compare queued names without touching the records.
            if (data->GetFileName().IsEmpty())
                AssignFileName(*data);
            record = data;
            name = data->GetFileName().ToQString();
        }
    if (requestVisit) {
        const auto* drawn = dynamic_cast<DrawObject*>(object);
        // A spread passed in wins over the object's own; when neither exists no visit is
        // requested.
        const Spread* visited = spread ? spread : drawn ? dynamic_cast<const Spread*>(drawn->GetSpread()) : nullptr;
        // What a master shows appears on every page that uses it.
        if (visited)
            m_pVisitor->Request(1, visited->IsMasterSpread() ? nullptr : visited);
    }
    {
        const std::lock_guard<std::mutex> lock(m_queueLock);
        const auto known = std::find_if(m_pending.begin(), m_pending.end(),
                                        [&](const Pending& pending) { return pending.object == object; });
        // An object is queued once. Adding it again renews the entry in place: with A and B
        // waiting, a second A stays ahead of B.
        if (known != m_pending.end()) {
            known->spread = spread;
            known->data = record;
            known->name = name;
        } else {
            m_pending.push_back({object, spread, record, name});
        }
    }
    // Called with the queue lock released, because StartWorker takes it itself.
    StartWorker();
}

void CExportCache::AddObjects(const std::vector<CObject*>& objects)
{
    for (CObject* object : objects)
        AddObject(object, nullptr, true);
}

std::vector<CExportCache::Pending> CExportCache::GetPending() const
{
    const std::lock_guard<std::mutex> lock(m_queueLock);
    return m_pending;
}

bool CExportCache::TakeNext(Pending& next)
{
    const std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_pending.empty())
        return false;
    // Oldest entry first; when the list is empty, next is left untouched.
    next = m_pending.front();
    m_pending.erase(m_pending.begin());
    return true;
}

void CExportCache::PutBack(const Pending& pending)
{
    const std::lock_guard<std::mutex> lock(m_queueLock);
    // Returned work goes to the front and is taken next, unless the object was queued again
    // meanwhile; that newer entry stays.
    if (std::none_of(m_pending.begin(), m_pending.end(),
                     [&](const Pending& queued) { return queued.object == pending.object; }))
        m_pending.insert(m_pending.begin(), pending);
}

void CExportCache::RemoveQueuedRecord(const VorelGDI::CExportCacheData* record)
{
    // Entries of objects without a record hold null, so a null argument would otherwise remove all
    // of them.
    if (!record)
        return;
    const std::lock_guard<std::mutex> lock(m_queueLock);
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.data == record; });
}

void CExportCache::RemoveQueued(CObject* object)
{
    const std::lock_guard<std::mutex> lock(m_queueLock);
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.object == object; });
}

void CExportCache::AssignFileName(VorelGDI::CExportCacheData& data)
{
    data.SetCachePath(m_strFolder);
    // A valid name is kept, so drawing the picture again in the same format replaces its file
    // instead of adding one.
    if (!data.GetFileName().IsEmpty() && VorelGDI::CExportCacheData::IsValidFileName(data.GetFileName()))
        return;
    // The sum may wrap around 32 bits, which does no harm to a mere starting point for the search.
    const std::uint32_t seed =
        QRandomGenerator::global()->generate() + std::uint32_t(QDateTime::currentMSecsSinceEpoch());
    data.SetFileName(MakeUniqueName(seed));
}

CString CExportCache::MakeUniqueName(std::uint32_t seed)
{
    const std::lock_guard<std::mutex> lock(m_namesLock);
    // Listing the folder for every name made the export quadratic in its
    // pictures: it is read once (the folder is the cache's own) and every
    // name given since is remembered.
    if (!m_bNamesRead) {
        const QDir folder(m_strFolder.ToQString());
        // Only the part before the first dot counts: 0000002a.jpg blocks the name 0000002a for a
        // PNG too.
        for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden))
            m_takenNames.insert(file.section(QLatin1Char('.'), 0, 0));
        m_bNamesRead = true;
    }
    QSet<QString> queued;
    {
        const std::lock_guard<std::mutex> pending(m_queueLock);
        for (const Pending& item : m_pending)
            if (!item.name.isEmpty())
                queued.insert(item.name);
    }
    for (std::uint32_t value = seed;; ++value) {
        // Seed 42 gives 0000002a, and 0000002b if that is taken; after ffffffff the unsigned value
        // goes on at 00000000.
        const QString name = QString::asprintf("%08x", value);
        if (!m_takenNames.contains(name) && !queued.contains(name)) {
            // Reserved under the lock before any file exists, so a second caller cannot get the
            // same name.
            m_takenNames.insert(name);
            return CString(name);
        }
    }
}

bool CExportCache::StoreImage(VorelGDI::CExportCacheData& data, const QImage& image, const char* format, int quality)
{
    const QByteArray type(format);
    const bool jpeg = type == "jpg" || type == "jpeg";
    // Input that cannot be stored resets the record, so it does not go on describing an earlier
    // picture.
    if (image.isNull() || (!jpeg && type != "png") || m_strFolder.IsEmpty()) {
        data.Reset();
        return false;
    }
    AssignFileName(data);
    data.SetExtension(CString(jpeg ? u"jpg" : u"png"));
    const CString path = data.GetFullPath();
    // The folder is the cache's own; the name was checked when set.
    QSaveFile file(path.ToQString());
    // QSaveFile replaces the target only on commit, so a failed save leaves an earlier file
    // intact. A JPEG quality of 150 is stored as 100; PNG takes the default, -1.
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
    // Set only once the file is in place; this ends the outdated state that AddObject gave the
    // record.
    data.SetCurrent(true);
    data.SetStatus(data.GetStatus() | VorelGDI::CExportCacheData::StatusRendered);
    return true;
}
