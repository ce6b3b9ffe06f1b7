#pragma once

#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

#include "dialogs/object/DecorationGalleryItem.h"
#include "platform/common/threads/VCWorkerThread.h"

// Reads the border-art gallery files in the background: one item per
// stored design, appended to its owner's list under the owner's lock. A
// file that is missing or cannot be read gives no items. The stop request
// is looked at before each file and each entry.
class DecorationGalleryLoadingThread : public VCWorkerThread
{
public:
    // Files in the order they are read; a file whose path begins with the
    // user folder gives items from the user's folder.
    DecorationGalleryLoadingThread(QStringList files, QString userFolder, std::vector<DecorationGalleryItem>& items,
                                   std::mutex& lock);
    ~DecorationGalleryLoadingThread() override;

    // Called on the worker thread once the walk ends, stopped or not.
    void SetFinishedHandler(std::function<void()> handler) { m_onFinished = std::move(handler); }

    // One file's items, as the walk reads them; stops early when asked to.
    static std::vector<DecorationGalleryItem> ReadGallery(const QString& path, bool fromUser,
                                                          const std::function<bool()>& stop = {});

protected:
    void Execute() override;
    void OnExit() override;

private:
    QStringList m_files;
    QString m_strUserFolder;
    std::vector<DecorationGalleryItem>& m_items;
    std::mutex& m_lock;
    std::function<void()> m_onFinished;
};
