/*
 * Walks the cached images of one set and turns linked files into cloakroom tickets, or tickets
 * back into files. The direction and the un-embed folder are read once at the start. The pass then
 * waits for loading and preview before it collects images, because only those with a usable cache
 * record are queued. Outside the drop mode, an image gives up its ticket only once there is a file
 * for it to link to.
 */
#include "gallery/objects/CGalleryCacheEmbedThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <deque>

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/VCCloakroom.h"

namespace {

bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // An empty file counts as a failed read, so no ticket is ever made from zero bytes.
    return !bytes.isEmpty();
}

} // namespace

CGalleryCacheEmbedThread::~CGalleryCacheEmbedThread()
{
    // Execute uses members of this class, so the run must have ended before they are destroyed.
    Abort();
    WaitUntilFinished();
}

void CGalleryCacheEmbedThread::Execute()
{
    const bool embed = m_pSet->IsEmbedded();
    VCCloakroom* cloakroom = m_pSet->GetDocument() ? m_pSet->GetDocument()->GetCloakroom() : nullptr;
    const QString folder = m_pSet->GetUnembedFolder().ToQString();
    m_pSet->WaitForLoad();
    m_pSet->WaitForPreview();
    if (IsStopRequested())
        return;
    std::deque<CGalleryImage*> queue;
    for (int i = 0; i < m_pSet->GetImageCount(); ++i)
        if (m_pSet->GetImage(i)->IsCached())
            queue.push_back(m_pSet->GetImage(i));
    // The count includes the image being worked on: with three queued it reads 3 during the first
    // and 2 during the second.
    m_nPending = int(queue.size());
    Mode mode = kToFolder;
    if (!embed && folder.contains(QStringLiteral("TZ_DONOTEXPORT")))
        mode = kDrop;
    else if (folder.contains(QStringLiteral("TZ_EXPORTTOORIGINALDIR")))
        mode = kToOriginal;
    while (!queue.empty() && !IsStopRequested()) {
        CGalleryImage& image = *queue.front();
        queue.pop_front();
        // Images already in the wanted state pass through untouched: those with a ticket when
        // embedding, those without one when moving out.
        const VCCloakroom::TicketPtr ticket = image.GetTicket();
        if (embed) {
            QByteArray bytes;
            const QString path = image.GetFileName().ToQString();
            if (!ticket && cloakroom && ReadWhole(path, bytes))
                image.SetTicket(cloakroom->Store(bytes, CString(QFileInfo(path).suffix())));
        } else if (ticket) {
            if (mode == kDrop) {
                image.SetTicket(nullptr);
            } else {
                QString target = image.GetFileName().ToQString();
                if (target.isEmpty())
                    target = image.GetExportFileName().ToQString();
                if (mode == kToFolder) {
                    // Only the file's own name goes into the folder, so that a
                    // name from the document cannot point elsewhere.
                    const QFileInfo name(target);
                    target = QDir(folder).filePath(name.completeBaseName() + u'.' + name.suffix());
                }
                bool linked = false;
                if (mode == kToOriginal && QFileInfo::exists(target)) {
                    // An existing original is never overwritten: the image
                    // links to it as it is.
                    linked = true;
                } else if (cloakroom) {
                    // Without a cloakroom, with no bytes or after a failed write, linked stays
                    // false and the image keeps its ticket, so its data is not lost.
                    const QByteArray bytes = cloakroom->Retrieve(ticket.get());
                    linked = !bytes.isEmpty() && AtomicReplace::Write(target, bytes);
                }
                if (linked) {
                    if (mode == kToFolder)
                        image.SetFileName(CString(target));
                    image.SetTicket(nullptr);
                }
            }
        }
        m_nPending = int(queue.size());
    }
}
