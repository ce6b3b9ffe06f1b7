/*
 * Answers another program's request for a site file's metadata. GetMetadata creates an empty
 * DornelDoc by its runtime class, fills in its summary or metadata part from a package or a
 * compound file, and returns the document's metadata text. Failures come back as a false flag with
 * the reason in place of the text; those that happen while creating the document also show a
 * message box. Close ends the application's event loop.
 */
#include "app/CDornelAutomationSvr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <memory>

#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The name of the compound file's stream that holds the document.
constexpr UINT kContentsStreamName = 3988;

IAutomationObject::Metadata Failed(const QString& reason)
{
    return {false, reason};
}

} // namespace

IAutomationObject::Metadata CDornelAutomationSvr::GetMetadata(const QString& path)
{
    const CRuntimeClass* documentClass = CRuntimeClass::FromName("DornelDoc");
    if (!documentClass) {
        const CString text(u"Runtime class DornelDoc not found");
        MessageBoxService::ShowText(0, text);
        return Failed(text.ToQString());
    }
    // The document exists just for this call: the unique_ptr frees it on each return below, so the
    // caller gets text and no reference to it.
    std::unique_ptr<DornelDoc> document(dynamic_cast<DornelDoc*>(documentClass->CreateObject()));
    if (!document) {
        const CString text(u"Failed to create document");
        MessageBoxService::ShowText(0, text);
        return Failed(text.ToQString());
    }
    const QFileInfo file(path);
    // Checked first, so a missing or unreadable path is reported as such and not as a file of the
    // wrong kind.
    if (!file.isFile() || !file.isReadable())
        return Failed(QStringLiteral("The file %1 cannot be read.").arg(path));
    const CString name(path);
    // Every save writes a package; its summary is read without the pages.
    // Older sites are compound files, whose "contents" stream starts with
    // the document's metadata.
    if (VCCompressionArchive::IsArchiveFile(name)) {
        VCCompressionArchive archive;
        // A negative result means that the package did not open; zero and above carry on.
        if (archive.OpenArchive(name) < 0)
            return Failed(QStringLiteral("The package %1 cannot be opened.").arg(path));
        const bool read = DocSummary::ReadPackageSummary(archive, document->GetSummary().GetSummaryInfo());
        // Closed before the result is looked at, so a failed read leaves no open archive either.
        archive.CloseArchive(true);
        if (!read)
            return Failed(QStringLiteral("The package %1 has no readable summary.").arg(path));
    } else if (VCFFStorage::IsStorageFile(name)) {
        CString reason;
        std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(name, &reason);
        if (!storage)
            return Failed(reason.ToQString());
        if (CArchive* ar = storage->OpenArchive(LoadResString(kContentsStreamName), document.get(),
                                                VCFFStorage::kModeRead, 1)) {
            try {
                document->ReadMetadataPart(*ar);
            } catch (const CException&) {
                // A read that throws must not end in a normal CloseArchive: the archive is aborted
                // while its storage is still alive, and the exception becomes a failure reply.
                storage->AbortArchive(ar);
                return Failed(QStringLiteral("The site document %1 is damaged.").arg(path));
            }
            storage->CloseArchive(ar);
        }
    } else {
        return Failed(QStringLiteral("%1 is not a site document.").arg(path));
    }
    return {true, document->GetMetadataText().ToQString()};
}

void CDornelAutomationSvr::ExtractPreviewBitmap()
{
}

void CDornelAutomationSvr::Close()
{
    // After the call's reply has gone: the loop ends, and with it the server.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}
