#pragma once

#include <QByteArray>
#include <QImage>

#include <future>
#include <memory>

#include "document/PageNumberFormat.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/mfc/Types.h"

class DocSignature;
class DornelDoc;
class VCClassProperty;
class VCCompressionArchive;
class VCFFBitmapPreview;

// The summary a site document keeps for open dialogs and the wizard (the
// summary values, the preview picture, the page-number format), the
// package's "summary" fork and its "preview.jpg".
class DocSummary
{
public:
    static constexpr int kThumbnailSide = 400;
    static constexpr int kJpegQuality = 40;
    // The statuses of writing the preview, as the package save passes them on.
    using HRESULT = long;
    static constexpr HRESULT S_OK = 0;
    static constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005L);
    static constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000EL);

    // Sets the application name and the author.
    explicit DocSummary(DornelDoc& document);
    ~DocSummary();
    DocSummary(const DocSummary&) = delete;
    DocSummary& operator=(const DocSummary&) = delete;

    VCFFSummaryInfo& GetSummaryInfo() { return m_SummaryInfo; }
    VCFFBitmapPreview* GetPreview() const { return m_pPreview.get(); }
    PageNumberFormat& GetPageNumberFormat() { return m_PageNumberFormat; }
    // Set by Save As; the next save names the summary and dates it.
    void SetFirstSave(bool firstSave) { m_bFirstSave = firstSave; }
    bool IsFirstSave() const { return m_bFirstSave; }

    // The company name in wizard mode, else the "Author Name" setting.
    static CString GetAuthorName();
    // "Vorel Tessary 1.0..." as the summary names its application.
    static CString GetApplicationName();

    // The home page's thumbnail into the summary and the preview; nothing
    // in template mode or without pages.
    void UpdateThumbnails();
    void UpdateSummaryForSave();
    // Page insertions and deletions keep the page count.
    void UpdatePageCount();

    void WriteSummaryFork(VCClassProperty& fork, int objectCount);
    // Clears the document's signature and reads it back with the summary;
    // throws CArchiveException::badSchema for a signature this program
    // may not open. Answers the stored object count, -1 when missing.
    // The thumbnail's pixels are decoded alongside the rest of the load:
    // FinishReading waits for them and throws the same exception if they
    // cannot be.
    int ReadSummaryFork(VCClassProperty& fork);
    void FinishReading();

    // S_OK, E_FAIL or E_OUTOFMEMORY.
    // Renders the thumbnails first unless the caller just did.
    HRESULT WritePreviewJpeg(VCCompressionArchive& archive, bool refresh = true);
    // The bitmap of "preview.jpg", null when there is none or it does not
    // read as a picture.
    static QImage ReadPackagePreview(VCCompressionArchive& archive);
    // The summary of a package without loading the document; false when
    // it has no readable summary.
    static bool ReadPackageSummary(VCCompressionArchive& archive, VCFFSummaryInfo& summary);

private:
    QImage CreateHomePageThumbnail();
    // The preview's JPEG as made beside the rest of the save, when it was
    // made for the preview's current bitmap; empty otherwise.
    QByteArray TakePendingJpeg();

    struct PendingJpeg
    {
        qint64 bitmapKey = 0;
        std::future<QByteArray> bytes;
    };

    DornelDoc& m_Document;
    VCFFSummaryInfo m_SummaryInfo;
    std::unique_ptr<VCFFBitmapPreview> m_pPreview;
    PendingJpeg m_PendingJpeg;
    PageNumberFormat m_PageNumberFormat;
    bool m_bFirstSave = false;
};
