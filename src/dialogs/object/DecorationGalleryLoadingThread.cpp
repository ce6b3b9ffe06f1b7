/*
 * Collects the designs of a list of gallery files on a worker thread. Execute reads one file at a
 * time into a local list through ReadGallery and then appends that list to the owner's vector
 * under the owner's mutex. The vector and the mutex are held by reference, so both must outlive
 * the thread object.
 */
#include "dialogs/object/DecorationGalleryLoadingThread.h"

#include <QFileInfo>

#include "document/designgallery/GalleryArchive.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

DecorationGalleryLoadingThread::DecorationGalleryLoadingThread(QStringList files, QString userFolder,
                                                               std::vector<DecorationGalleryItem>& items,
                                                               std::mutex& lock)
    : m_files(std::move(files)), m_strUserFolder(std::move(userFolder)), m_items(items), m_lock(lock)
{
}

DecorationGalleryLoadingThread::~DecorationGalleryLoadingThread()
{
    // The worker uses this class's members and overrides, so it has to end before they are
    // destroyed.
    Abort();
    WaitUntilFinished();
}

std::vector<DecorationGalleryItem> DecorationGalleryLoadingThread::ReadGallery(const QString& path, bool fromUser,
                                                                               const std::function<bool()>& stop)
{
    std::vector<DecorationGalleryItem> items;
    // Only the names are read here: no document takes the file's resources.
    GalleryDesignReader reader(nullptr);
    if (!reader.Open(CString(path)))
        return items;
    const CString gallery(QFileInfo(path).completeBaseName());
    for (const QString& entry : reader.GetEntries()) {
        // Stopping here keeps the items read so far, and Execute still appends them before it
        // leaves.
        if (stop && stop())
            break;
        IClassProperty* item = reader.ReadEntry(CString(entry));
        if (!item)
            continue;
        CString name;
        Kernel::Props::ReadString(item, u"Name", name);
        items.emplace_back(name, gallery, CString(entry), fromUser);
    }
    return items;
}

void DecorationGalleryLoadingThread::Execute()
{
    const auto stop = [this] { return IsStopRequested(); };
    for (const QString& file : m_files) {
        if (stop())
            return;
        // The slash keeps a sibling folder out: with the user folder /u/Frames,
        // /u/Frames2/a.gallery is not the user's.
        const bool fromUser = !m_strUserFolder.isEmpty() && file.startsWith(m_strUserFolder + u'/');
        std::vector<DecorationGalleryItem> read = ReadGallery(file, fromUser, stop);
        // The lock is taken only after the file is read, so the owner is not held up by disk
        // access.
        std::lock_guard<std::mutex> guard(m_lock);
        m_items.insert(m_items.end(), read.begin(), read.end());
    }
}

void DecorationGalleryLoadingThread::OnExit()
{
    if (m_onFinished)
        m_onFinished();
}
