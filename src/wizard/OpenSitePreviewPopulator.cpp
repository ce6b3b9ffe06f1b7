/*
 * Loads file previews on a worker thread and passes them back through queued calls to the
 * receiver's event loop. Start ends the previous pass, takes a new number and launches Run, which
 * loads one path at a time and posts each result with that number. A posted call compares its
 * number with m_nPass when it executes, so a result of a superseded pass is dropped there. The
 * running flag is lowered by a last posted call, queued behind the previews.
 */
#include "wizard/OpenSitePreviewPopulator.h"

#include <QMetaObject>
#include <QObject>

#include "platform/common/VCCompressionArchive.h"
#include "wizard/DornelAlbumItem.h"

OpenSitePreviewPopulator::OpenSitePreviewPopulator(QObject* receiver, Apply apply)
    : m_pReceiver(receiver), m_apply(std::move(apply))
{
}

OpenSitePreviewPopulator::~OpenSitePreviewPopulator()
{
    Stop();
}

void OpenSitePreviewPopulator::Start(const QStringList& paths)
{
    Stop();
    const int pass = ++m_nPass;
    // Raised before the thread exists, so the closing call of even an empty list finds it set.
    m_bRunning = true;
    m_thread = std::jthread([this, pass, paths](std::stop_token stop) { Run(stop, pass, paths); });
}

void OpenSitePreviewPopulator::Stop()
{
    // A pass number that no delivery carries: whatever is still queued is dropped.
    ++m_nPass;
    // The join can last as long as the Load in progress, since Run looks at the stop request only
    // between files.
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
    m_bRunning = false;
}

void OpenSitePreviewPopulator::Run(std::stop_token stop, int pass, QStringList paths)
{
    for (const QString& path : paths) {
        if (stop.stop_requested())
            break;
        OpenSitePreview preview = Load(path);
        if (preview.picture.isNull() && !preview.hasSummary)
            continue;
        QObject* receiver = m_pReceiver.data();
        if (!receiver)
            break;
        QMetaObject::invokeMethod(
            receiver,
            [this, pass, preview = std::move(preview)] {
                if (pass == m_nPass.load())
                    m_apply(preview);
            },
            Qt::QueuedConnection);
    }
    if (!stop.stop_requested() && m_pReceiver)
        QMetaObject::invokeMethod(
            m_pReceiver.data(),
            [this, pass] {
                if (pass == m_nPass.load())
                    m_bRunning = false;
            },
            Qt::QueuedConnection);
}

OpenSitePreview OpenSitePreviewPopulator::Load(const QString& path)
{
    OpenSitePreview preview;
    preview.path = path;
    // A package's preview; else a compound file's, else an older document's.
    DornelAlbumItem item;
    // An archive whose package preview fails goes to neither of the other two readers.
    if (!item.LoadPackagePreview(path) && !VCCompressionArchive::IsArchiveFile(CString(path)) &&
        !item.LoadStoragePreview(path))
        item.LoadOldDocumentPreview(path);
    preview.picture = item.GetPreview();
    const DornelAlbumItem::Summary& summary = item.GetSummary();
    // One known value is enough: 0 pages with a valid creation date still counts.
    preview.hasSummary = summary.pages > 0 || summary.created.isValid() || summary.modified.isValid();
    preview.pages = summary.pages;
    preview.created = summary.created;
    preview.modified = summary.modified;
    return preview;
}
