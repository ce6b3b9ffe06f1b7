/*
 * Finds a picture and some details for one album document and draws it. The constructor stores the
 * strings and then runs ResolvePreview, which tries the three loaders in turn and stops at the
 * first that sets a picture. A loader that finds no picture may still have filled in page count
 * and dates, and those stay on the item. Draw later paints the picture under the item's lock.
 */
#include "wizard/DornelAlbumItem.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>

#include <memory>
#include <mutex>

#include "document/DocSummary.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/ui/AlbumContentHelper.h"
#include "wizard/PreviewOldDocument.h"

using VorelUiGdi::Album::AlbumContentHelper;
using VorelUiGdi::Album::AlbumItemLayout;

namespace {

// An invalid time and a zero date both become a null QDateTime, so the callers' isValid test keeps
// the date the item already has.
QDateTime ToDateTime(const COleDateTime& time)
{
    return time.GetStatus() == COleDateTime::valid && time.GetDate() != 0 ? time.ToQDateTime() : QDateTime();
}

} // namespace

DornelAlbumItem::DornelAlbumItem(const QString& name, const QString& file, const QString& title,
                                 const QString& path)
{
    if (QFileInfo(path).isFile())
        SetFromFile(path);
    SetName(name);
    SetFile(file);
    SetFileTitle(title);
    SetPath(path);
    // Comes last because it reads back the file and path set just above.
    ResolvePreview();
}

DornelAlbumItem::~DornelAlbumItem() = default;

void DornelAlbumItem::SetPathStrings(const QString& path)
{
    const QFileInfo info(path);
    SetPath(path);
    // For "/docs/plan.v2.old" the file name is "plan.v2.old" and the title "plan.v2":
    // completeBaseName cuts only the last suffix.
    SetFileName(info.fileName());
    SetFileTitle(info.completeBaseName());
}

void DornelAlbumItem::ResolvePreview()
{
    const QString file = GetFile();
    bool found = false;
    if (!file.isEmpty())
        found = LoadStoragePreview(file) || LoadOldDocumentPreview(file);
    if (!found)
        found = LoadPackagePreview(file);
    if (!found) {
        const QString path = GetPath();
        found = LoadStoragePreview(path) || LoadOldDocumentPreview(path) ||
                LoadPackagePreview(path);
    }
    SetHasPreview(found);
    // The icon is for an item with a path but an empty file string; an item that names a file
    // stays without a picture.
    if (found || !file.isEmpty() || GetPath().isEmpty())
        return;
    const QIcon icon = QFileIconProvider().icon(QFileInfo(GetPath()));
    QImage picture(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the picture is handed on.
        QPainter painter(&picture);
        icon.paint(&painter, QRect(0, 0, kIconSide, kIconSide));
    }
    SetPreview(picture, false);
}

bool DornelAlbumItem::LoadStoragePreview(const QString& path)
{
    if (path.isEmpty() || !VCFFStorage::IsStorageFile(CString(path)))
        return false;
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(CString(path));
    if (!storage)
        return false;
    VCFFBitmapPreview preview;
    VCFFSummaryInfo summary;
    VCFFDocBase::StoragePreview(*storage, VCFFStorage::kModeRead, preview);
    VCFFDocBase::StorageSummaryInfo(*storage, VCFFStorage::kModeRead, summary);
    // From here on the item is changed even if the result is false: file data, pages and dates are
    // taken before the preview is checked.
    SetFromFile(path);
    Details().pages = summary.GetNumPages();
    if (const QDateTime created = ToDateTime(summary.GetCreateTime()); created.isValid())
        Details().created = created;
    if (const QDateTime saved = ToDateTime(summary.GetLastSaveTime()); saved.isValid())
        Details().modified = saved;
    if (preview.GetBitmap().isNull())
        return false;
    SetPreview(preview.GetBitmap(), true);
    return true;
}

// Works in whole numbers: 50 x 200 gives across 25 and so 25 x 100, while 200 x 100 gives across
// 200 and so 100 x 50. A very long strip such as 1000 x 5 rounds to 100 x 0, which the caller
// refuses as empty.
QSize DornelAlbumItem::ScaledOldPreviewSize(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize();
    const int across = size.width() * kOldPreviewSide / size.height();
    if (across <= kOldPreviewSide)
        return QSize(across, kOldPreviewSide);
    return QSize(kOldPreviewSide, size.height() * kOldPreviewSide / size.width());
}

bool DornelAlbumItem::LoadOldDocumentPreview(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Opened just to reserve a unique name, then closed so that PreviewOldDocument can write to it
    // by path. On an early return the QTemporaryFile removes the file itself.
    QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/tessary-preview-XXXXXX.png"));
    if (!temporary.open())
        return false;
    const QString written = temporary.fileName();
    temporary.close();
    if (!PreviewOldDocument(path, written))
        return false;
    // QImage reads the whole picture into memory here, so the file can be removed before the
    // picture is used.
    QImage picture(written);
    QFile::remove(written);
    if (picture.isNull())
        return false;
    const QSize scaled = ScaledOldPreviewSize(picture.size());
    if (scaled.isEmpty())
        return false;
    picture = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The path strings go first, since the name is copied from the title they set.
    SetPathStrings(path);
    SetName(GetFileTitle());
    SetPreview(picture, true);
    return true;
}

bool DornelAlbumItem::LoadPackagePreview(const QString& path)
{
    // Opening refuses what is no package, or one beyond the limits.
    VCCompressionArchive archive;
    if (archive.OpenArchive(CString(path)) < 0)
        return false;
    VCFFSummaryInfo summary;
    if (DocSummary::ReadPackageSummary(archive, summary)) {
        Details().pages = summary.GetNumPages();
        if (const QDateTime created = ToDateTime(summary.GetCreateTime()); created.isValid())
            Details().created = created;
        if (const QDateTime saved = ToDateTime(summary.GetLastSaveTime()); saved.isValid())
            Details().modified = saved;
    }
    // Read before the archive closes; the archive is then closed whether or not there is a
    // picture.
    const QImage picture = DocSummary::ReadPackagePreview(archive);
    archive.CloseArchive(true);
    if (picture.isNull())
        return false;
    SetPreview(picture, true);
    return true;
}

void DornelAlbumItem::Draw(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const
{
    painter.fillRect(layout.frame, content.GetBackgroundColour());
    // Save and restore keep the white brush from leaking into the caller's painter.
    painter.save();
    painter.setBrush(Qt::white);
    {
        const std::scoped_lock held(GetLock());
        DrawPicture(painter, layout, content);
    }
    painter.restore();
    if (content.GetShadow())
        AlbumContentHelper::RenderShadow(painter, AlbumContentHelper::FitInto(PictureSize(content), layout.image));
}
