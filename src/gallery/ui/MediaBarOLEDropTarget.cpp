/*
 * Decides whether dragged files can join the current album and adds them on the drop.
 * ImportablePaths is the one test for both moments: OnDragEnter uses it to choose the effect, and
 * OnDrop runs it again on the data it is given. The effect found on entry is kept for the moves
 * that follow.
 */
#include "gallery/ui/MediaBarOLEDropTarget.h"

#include <QFileInfo>
#include <QStringList>

#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/FolderPictureFiles.h"
#include "model/resources/IAlbum.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/gdi/bitmaps/FilterManager.h"

namespace {

// Longer paths never came through the desktop's file lists.
constexpr int kMaxPath = 260;

} // namespace

MediaBarOLEDropTarget::MediaBarOLEDropTarget(CMediaBar& bar) : m_bar(bar) {}

QStringList MediaBarOLEDropTarget::ImportablePaths(const COleDataObject& data)
{
    QStringList paths;
    if (!data.IsDataAvailable(CF_HDROP))
        return paths;
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    // Without the filter manager no file can be recognised, so none is accepted.
    if (!filters)
        return paths;
    for (const QString& path : data.GetDropFiles()) {
        if (path.size() > kMaxPath || QFileInfo(path).isDir())
            continue;
        // A path is kept when some reading filter takes it.
        if (filters->FindReadingFilter(CString(path)))
            paths.push_back(path);
    }
    return paths;
}

DROPEFFECT MediaBarOLEDropTarget::OnDragEnter(QWidget*, COleDataObject* data, DWORD, CPoint)
{
    m_nEnterEffect = data && !ImportablePaths(*data).isEmpty() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return m_nEnterEffect;
}

DROPEFFECT MediaBarOLEDropTarget::OnDragOver(QWidget*, COleDataObject*, DWORD, CPoint)
{
    // Moves repeat the answer from OnDragEnter, which spares checking each file again.
    return m_nEnterEffect;
}

void MediaBarOLEDropTarget::OnDragLeave(QWidget*) {}

DROPEFFECT MediaBarOLEDropTarget::OnDragScroll(QWidget*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

bool MediaBarOLEDropTarget::OnDrop(QWidget*, COleDataObject* data, DROPEFFECT, CPoint)
{
    if (!data || !data->IsDataAvailable(CF_HDROP))
        return false;
    // No current album means that every album is shown, and there is no single one to add to.
    IAlbum* album = m_bar.GetCurrentAlbum();
    if (!album)
        return false;
    for (const QString& path : ImportablePaths(*data))
        album->AddImage(CString(path), FolderPictureFiles::SuggestedFlags(path));
    // The strip is rebuilt once, after the last file, not for each one.
    m_bar.RefillGrid();
    return true;
}
