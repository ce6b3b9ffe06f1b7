/*
 * Keeps a document's summary values, preview picture and page-number format, and moves them
 * between the document, the package's summary fork and its preview.jpg. For a save,
 * UpdateThumbnails renders one picture, gives it to the summary and the preview and starts a JPEG
 * encode in the background; WritePreviewJpeg later collects that JPEG or makes one on the spot. A
 * load goes through ReadSummaryFork, which also restores the document's signature, and needs
 * FinishReading afterwards to wait for the thumbnail. The two static package readers work without
 * a document.
 */
#include "document/DocSummary.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "document/DocSignature.h"
#include "document/DornelDoc.h"
#include "document/IDocumentHost.h"
#include "document/ThumbnailCreator.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/COleDateTime.h"

namespace {

constexpr UINT kApplicationNameText = 4694;
constexpr UINT kCompanyNameText = 34963;
const char16_t* const kSummaryFork = u"summary";
const char16_t* const kPreviewMember = u"preview.jpg";
const char16_t* const kSignatureKey = u"DocumentSignature";
const char16_t* const kSummaryChild = u"DNSummary";
const char16_t* const kPageNumberFormatKey = u"PageNumberFormat";
const char16_t* const kObjectCountKey = u"ObjectCount";
constexpr int kNoObjectCount = -1;

} // namespace

DocSummary::DocSummary(DornelDoc& document) : m_Document(document)
{
    m_SummaryInfo.SetApplicationName(GetApplicationName());
    m_SummaryInfo.SetAuthor(GetAuthorName());
}

DocSummary::~DocSummary() = default;

CString DocSummary::GetAuthorName()
{
    if (IDocumentHost::WizardMode())
        return VCVersionString(LoadResString(kCompanyNameText));
    return IDocumentHost::AuthorNameSetting();
}

CString DocSummary::GetApplicationName()
{
    return VCVersionString(LoadResString(kApplicationNameText));
}

QImage DocSummary::CreateHomePageThumbnail()
{
    ThumbnailCreator creator(m_Document);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = creator.CreateSpreadThumbnail(kThumbnailSide, true, true, -1);
    return bitmap ? bitmap->GetImage() : QImage();
}

void DocSummary::UpdateThumbnails()
{
    // Returning here leaves the previous thumbnail, preview and pending JPEG as they were.
    if (IDocumentHost::TemplateMode() || m_Document.GetSpreadCount() == 0)
        return;
    const QImage thumbnail = CreateHomePageThumbnail();
    m_SummaryInfo.SetThumbnail(thumbnail);
    m_SummaryInfo.EncodeThumbnailAlongside();
    m_pPreview = std::make_unique<VCFFBitmapPreview>(thumbnail);
    // The JPEG, as the summary's PNG, is made on its own thread while the
    // forks are built and written; it works on its own copy of the bitmap.
    // Without a thread it is made when it is written.
    m_PendingJpeg = PendingJpeg();
    // Resetting the pending JPEG waits for an older encode to end, as futures from std::async do,
    // before a new one starts. With a null picture the preview object exists but holds a null
    // bitmap, which WritePreviewJpeg answers with E_FAIL.
    if (thumbnail.isNull())
        return;
    try {
        // The explicit async policy makes a missing thread show up as std::system_error rather
        // than as a deferred run.
        m_PendingJpeg.bytes = std::async(std::launch::async, [thumbnail] {
            QByteArray jpeg;
            return VCFFBitmapPreview::EncodeJpeg(thumbnail, kJpegQuality, jpeg) ? jpeg : QByteArray();
        });
        // The key ties the JPEG to this picture: TakePendingJpeg drops the bytes if the preview's
        // bitmap has another key by then.
        m_PendingJpeg.bitmapKey = thumbnail.cacheKey();
    } catch (const std::system_error&) {
        m_PendingJpeg = PendingJpeg();
    }
}

QByteArray DocSummary::TakePendingJpeg()
{
    PendingJpeg pending = std::move(m_PendingJpeg);
    // Moving empties the future but only copies the key, so the member is reset as a whole and a
    // second call finds nothing to take.
    m_PendingJpeg = PendingJpeg();
    if (!pending.bytes.valid())
        return QByteArray();
    // Blocks until the encode ends, even if its result is then dropped, and rethrows whatever the
    // encoding thread threw.
    QByteArray jpeg = pending.bytes.get();
    if (!m_pPreview || m_pPreview->GetBitmap().cacheKey() != pending.bitmapKey)
        return QByteArray();
    return jpeg;
}

void DocSummary::UpdatePageCount()
{
    m_SummaryInfo.SetNumPages(m_Document.GetNumPages());
}

void DocSummary::UpdateSummaryForSave()
{
    // Each call counts as a save: revision 7 becomes 8.
    m_SummaryInfo.SetRevisionNumber(m_SummaryInfo.GetRevisionNumber() + 1);
    UpdatePageCount();
    m_SummaryInfo.SetLastAuthor(GetAuthorName());
    // One time serves both stamps, so a first save gets equal creation and last-save times.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_SummaryInfo.SetLastSaveTime(now);
    if (m_bFirstSave)
        m_SummaryInfo.SetCreateTime(now);
}

void DocSummary::WriteSummaryFork(VCClassProperty& fork, int objectCount)
{
    m_SummaryInfo.GetProperties(&fork);
    // The fork gets a fresh signature with the history copied in, not the document's own object.
    DocSignature current;
    current.CopyHistoryFrom(m_Document.GetSignature());
    Kernel::Props::WriteObject(&fork, kSignatureKey, &current);
    IClassProperty* child = fork.AddChild(kSummaryChild);
    Kernel::Props::WriteObject(child, kPageNumberFormatKey, &m_PageNumberFormat);
    // The default of -1 must match the one ReadSummaryFork reads with.
    Kernel::Props::WriteInt(child, kObjectCountKey, objectCount, kNoObjectCount);
}

int DocSummary::ReadSummaryFork(VCClassProperty& fork)
{
    // Changes go straight into the document's signature, so after a throw further down the old one
    // is gone.
    DocSignature& signature = m_Document.GetSignature();
    signature.Clear();
    if (!m_SummaryInfo.SetPropertiesDecodingAlongside(&fork))
        throw CArchiveException(CArchiveException::badSchema);
    bool found = false;
    // There are three outcomes. A signature that reads replaces the document's; a missing one is
    // reset for import under the application name, which is why the summary is read first; one
    // that is present but unreadable leaves the signature cleared for the check below to judge.
    std::unique_ptr<DocSignature> read = Kernel::Props::ReadOwnedObject<DocSignature>(&fork, kSignatureKey, found);
    if (read)
        signature = *read;
    else if (!found)
        signature.ResetForImport(m_SummaryInfo.GetApplicationName());
    if (!signature.IsValid() || !signature.CanOpen())
        throw CArchiveException(CArchiveException::badSchema, CString(), signature.GetRefusalReason());
    int objectCount = kNoObjectCount;
    // Without this child the page-number format stays as it is and the count is -1. Inside it, a
    // missing format is accepted too, but one that is present and does not read fails the load.
    if (IClassProperty* child = fork.FindChild(kSummaryChild)) {
        bool formatFound = false;
        if (auto format = Kernel::Props::ReadOwnedObject<PageNumberFormat>(child, kPageNumberFormatKey, formatFound))
            m_PageNumberFormat = *format;
        else if (formatFound)
            throw CArchiveException(CArchiveException::badSchema);
        if (!Kernel::Props::ReadInt(child, kObjectCountKey, objectCount, kNoObjectCount))
            throw CArchiveException(CArchiveException::badSchema);
    }
    return objectCount;
}

void DocSummary::FinishReading()
{
    if (!m_SummaryInfo.FinishThumbnail())
        throw CArchiveException(CArchiveException::badSchema);
}

DocSummary::HRESULT DocSummary::WritePreviewJpeg(VCCompressionArchive& archive, bool refresh)
{
    if (refresh)
        UpdateThumbnails();
    // Template authoring makes no preview; its saves must not fail for it.
    if (!m_pPreview)
        return m_Document.GetSpreadCount() > 0 && !IDocumentHost::TemplateMode() ? E_FAIL : S_OK;
    if (m_pPreview->GetBitmap().isNull())
        return E_FAIL;
    // An empty result covers no thread, a failed encode and a JPEG of another bitmap alike; each
    // leads to encoding here at the same quality.
    QByteArray jpeg = TakePendingJpeg();
    if (jpeg.isEmpty() && !VCFFBitmapPreview::EncodeJpeg(m_pPreview->GetBitmap(), kJpegQuality, jpeg))
        return E_OUTOFMEMORY;
    return archive.AddFile(kPreviewMember, jpeg.constData(), jpeg.size()) < 0 ? E_FAIL : S_OK;
}

QImage DocSummary::ReadPackagePreview(VCCompressionArchive& archive)
{
    QByteArray bytes;
    if (!archive.Extract(kPreviewMember, bytes))
        return QImage();
    // The buffer reads from bytes in place, so bytes has to outlive the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The size is checked from the header before any pixels are made.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > VCFFSummaryInfo::kMaxThumbnailSide ||
        size.height() > VCFFSummaryInfo::kMaxThumbnailSide)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

bool DocSummary::ReadPackageSummary(VCCompressionArchive& archive, VCFFSummaryInfo& summary)
{
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyForkStore store(&session);
    try {
        // A CException counts the same as a plain failure, so the caller sees just false for a
        // package whose summary does not read.
        if (!GetFromXMLInArchive(store, kSummaryFork, archive, true))
            return false;
    } catch (const CException&) {
        return false;
    }
    // The fork is looked up in the local store, so its values must reach the summary before this
    // function returns.
    VCClassProperty* fork = store.FindFork(kSummaryFork);
    return fork && summary.SetProperties(fork);
}
