// File > Export Logo (a part of FileCmdTarget): the selected logo as a logo
// file, the clipboard's package of the logo with a preview picture in it.
#include "app/cmdtargets/FileCmdTarget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Selection.h"
#include "model/logo/LogoObject.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT kUnableToOpen = 1438;
constexpr int kUserRegistry = 0;
constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 320;

// The package of the logo with "preview.jpg" added; empty on failure.
QByteArray LogoFileBytes(DornelDoc& document, const Selection& logo, const QImage& preview)
{
    // The package is built in memory first, but the archive below is opened by path, so the bytes
    // then pass through a scratch file and are read back at the end.
    CMemFile package;
    if (!ClipboardManager::WriteNativePackage(&document, logo, package, false))
        return QByteArray();
    // The directory and its contents are removed when this object goes out of scope, so the early
    // returns below leave nothing behind. It is declared before the files opened in it, which are
    // therefore closed before the removal.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return QByteArray();
    const QString path = QDir(scratch.path()).filePath(QStringLiteral("logo.zip"));
    {
        // The inner block closes the file, and with that flushes it, before the archive opens the
        // same path. A write of fewer bytes than the package holds counts as a failure.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(package.GetBuffer()) != package.GetBuffer().size())
            return QByteArray();
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!preview.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG"))
        return QByteArray();
    VCCompressionArchive archive;
    // The chain stops at the first step that fails. The first two calls report success as 0,
    // CloseArchive as true. The archive has to be closed before the file is read back below.
    if (archive.OpenArchive(CString(path), true) != 0 ||
        archive.AddFile(CString(u"preview.jpg"), jpeg.constData(), jpeg.size()) != 0 ||
        !archive.CloseArchive())
        return QByteArray();
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return QByteArray();
    return written.readAll();
}

// The selection drawn into the preview's 240 by 320 pixels, kept in
// proportion on white.
QImage LogoPreview(DornelDoc& document, const Selection& selection)
{
    QImage preview(kPreviewWidth, kPreviewHeight, QImage::Format_RGB888);
    preview.fill(Qt::white);
    QImage drawn;
    // A drawing that fails or comes out null leaves the preview plain white, and the export goes
    // on.
    if (ClipboardManager::RenderSelectionBitmap(&document, selection, drawn) && !drawn.isNull()) {
        // Small drawings are enlarged too. A drawing of 480 by 320 becomes 240 by 160 and is
        // painted at x 0, y (320 - 160) / 2 = 80; one of 60 by 60 becomes 240 by 240 at y 40.
        const QImage fitted = drawn.scaled(preview.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&preview);
        painter.drawImage((preview.width() - fitted.width()) / 2, (preview.height() - fitted.height()) / 2,
                          fitted);
    }
    return preview;
}

} // namespace

void FileCmdTarget::OnExportLogo()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    VCFileDialog dialog(false, CString(u"logo"));
    dialog.AddFilter(CString(u"Markon"), CString(u"*.logo"));
    if (user)
        dialog.SetInitialDir(user->GetString(CString(u"Directories"), CString(u"Logo (Save)")));
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Stored before the export runs, so the folder is remembered even when the writing fails.
    if (user)
        user->Set(CString(u"Directories"), CString(u"Logo (Save)"),
                  CString(QFileInfo(path.ToQString()).absolutePath()));
    Selection* selection = GetSelection();
    auto* logo =
        selection && selection->GetCount() > 0 ? dynamic_cast<LogoObject*>(selection->GetAt(0)) : nullptr;
    if (!logo)
        return;
    // A selection of its own holding just the logo, so that other selected objects stay out of the
    // package.
    const Selection written(document, logo);
    // The file is written whole beside the old one and then takes its
    // place: a failed export leaves an existing file as it was.
    const QByteArray bytes = LogoFileBytes(*document, written, LogoPreview(*document, *selection));
    // Empty bytes mean that LogoFileBytes failed, and the write is then not tried. The same
    // resource number identifies the message and supplies its text, whose placeholder takes the
    // path.
    if (bytes.isEmpty() || !AtomicReplace::Write(path.ToQString(), bytes))
        MessageBoxService::ShowText(
            kUnableToOpen, CString(FormatChecked(LoadResStringWithPlaceholders(kUnableToOpen), {path})),
            MB_OK | MB_ICONWARNING, GetMainFrame());
}
