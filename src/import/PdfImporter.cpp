/*
 * Opens a PDF, measures its pages, shapes a document to fit them and fills each page by letting
 * the PDF library call back into the importer. Open comes first; Import then runs SetUpPages,
 * which relies on MeasurePages, and ImportPage for one page after another. The document, spread
 * and page transform of the running import are members, because the visit callbacks receive just
 * the PDF object. The error handler collects what went wrong, and the message texts are built from
 * its counts.
 */
#include "import/PdfImporter.h"

#include <QDateTime>

#include <cmath>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/ResourcePrompts.h"
#include "model/settings/PageSize.h"
#include "model/settings/PageSizes.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCProgress.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"

PdfImporter::PdfImporter()
{
    // The handler has to outlive the document that reports to it: m_errors is declared before
    // m_document, so it is built first and destroyed last.
    m_document.SetErrorHandler(&m_errors);
}

PdfImporter::~PdfImporter()
{
    // Objects gathered but never placed, when an import stopped on its way.
    for (DrawObject* object : m_smallObjects)
        delete object;
    for (const std::vector<DrawObject*>& level : m_groups)
        for (DrawObject* object : level)
            delete object;
}

bool PdfImporter::IsPdfFile(const QString& path)
{
    return VorelPdfImport::CPdfDocument::IsPdfFile(path);
}

bool PdfImporter::Open(const QString& path)
{
    // The reset must come before OpenFile, so that errors met while opening count for this file
    // and ShowFailure can name it.
    m_errors.Reset(path);
    if (!m_document.OpenFile(path))
        return false;
    m_errors.SetVersion(m_document.GetVersion());
    return true;
}

bool PdfImporter::IsLocked() const
{
    return !m_document.HasPermission(VorelPdfImport::CPdfDocument::PermissionCopy);
}

void PdfImporter::SetPassword(const QString& password)
{
    m_document.SetPassword(password.toLocal8Bit());
}

int PdfImporter::GetPageCount() const
{
    return m_document.IsOpen() ? m_document.GetPageCount() : 0;
}

namespace {

// Points to document units.
constexpr double kUnitsPerPoint = 1000.0;
// 200 inches, the largest page a PDF describes in its own units; anything
// beyond is a hostile box whose units would overflow the page's rectangle.
constexpr double kLargestUnits = 200.0 * 72.0 * kUnitsPerPoint;

bool Storable(const QRectF& box)
{
    // Each edge is tested, not the width: 14400 points give 14,400,000 units and pass, 14401 fail.
    // The finite test is needed because a NaN compares false with the limit and would slip
    // through. With the edges held to that range a width is at most 28,800,000 units and fits an
    // int.
    for (const double value : {box.left(), box.top(), box.right(), box.bottom()}) {
        if (!std::isfinite(value) || std::abs(value * kUnitsPerPoint) > kLargestUnits)
            return false;
    }
    return true;
}

} // namespace

bool PdfImporter::MeasurePages(int pageIndex, PageMeasures& measures) const
{
    measures = PageMeasures();
    const int pageCount = GetPageCount();
    if (pageCount == 0 || pageIndex >= pageCount)
        return false;
    const int first = pageIndex < 0 ? 0 : pageIndex;
    const int count = pageIndex < 0 ? pageCount : 1;
    for (int page = first; page < first + count; ++page) {
        const QRectF trim = m_document.GetTrimBox(page);
        const QRectF bleed = m_document.GetBleedBox(page);
        if (!Storable(trim) || !Storable(bleed))
            return false;
        // Rounding goes outwards so that the trim box is not cut: edges at 0.0004 and 612.0002
        // points become 0 and 612001 units.
        const qint64 left = qint64(std::floor(trim.left() * kUnitsPerPoint));
        const qint64 right = qint64(std::ceil(trim.right() * kUnitsPerPoint));
        const qint64 top = qint64(std::floor(trim.top() * kUnitsPerPoint));
        const qint64 bottom = qint64(std::ceil(trim.bottom() * kUnitsPerPoint));
        int width = int(right - left);
        int height = int(bottom - top);
        if (m_document.GetRotation(page) % 180 != 0)
            std::swap(width, height);
        // Width and height grow separately, so the result may match no single page: 200 by 300 and
        // 400 by 100 give 400 by 300.
        measures.largest = measures.largest.expandedTo(QSize(width, height));
        // The widest of the four gaps serves all sides, so the page's rotation does not matter
        // here. A bleed box inside the trim box gives a negative distance, which the starting
        // value of 0 absorbs.
        const double distance = std::max({trim.left() - bleed.left(), bleed.right() - trim.right(),
                                          trim.top() - bleed.top(), bleed.bottom() - trim.bottom()});
        measures.bleed = std::max(measures.bleed, int(std::lround(distance * kUnitsPerPoint)));
        measures.pageRects << QRect(0, 0, width, height);
    }
    return true;
}

bool PdfImporter::SetUpPages(DornelDoc& document, int pageIndex) const
{
    PageMeasures measures;
    // Every wanted page is measured before the document is touched, so a bad box on the last page
    // still leaves it unchanged.
    if (IsLocked() || !MeasurePages(pageIndex, measures))
        return false;
    DocModel* model = document.GetDocModel();
    if (!model)
        return false;

    const LONG smaller = std::min(measures.largest.width(), measures.largest.height());
    const LONG larger = std::max(measures.largest.width(), measures.largest.height());
    const bool portrait = measures.largest.height() >= measures.largest.width();
    PageSizes standard;
    standard.AddStandardSizes();
    // Sizes are looked up upright, smaller side first, and the orientation goes separately: 792000
    // by 612000 is sought as 612000 by 792000 with portrait false. A square counts as portrait.
    const int found = standard.FindBySize(smaller, larger);
    const PageSize size = found >= 0 ? standard.GetAt(found) : PageSize(CString(u"Custom"), smaller, larger);
    model->SetPageSize(size, portrait, false);
    if (DNDocPrintInfo* print = document.GetPrintInfo()) {
        print->SetBleed(measures.bleed);
        if (measures.bleed > 0)
            print->SetBleedOn(true);
    }

    const int wanted = int(measures.pageRects.size());
    // Nothing here is undone: the pages taken out go at once.
    for (int count = document.GetNumPages(); count > wanted; --count)
        model->DeletePage(count - 1, nullptr).DeleteContents();
    for (int count = document.GetNumPages(); count < wanted; ++count)
        model->InsertPage(-1, nullptr, nullptr);
    for (int page = 0; page < wanted; ++page) {
        // QRect's right() is one less than left plus width, while CRect's right edge lies just
        // past the box: a width of 612000 gives 611999, and the added 1 restores it.
        if (Page* target = model->GetPage(page, false))
            target->SetRect(CRect(measures.pageRects[page].left(), measures.pageRects[page].top(),
                                  measures.pageRects[page].right() + 1, measures.pageRects[page].bottom() + 1));
    }
    return true;
}

bool PdfImporter::Import(DornelDoc& document, VCProgress* progress, int pageIndex)
{
    if (IsLocked())
        return false;
    const int pages = GetPageCount();
    const int count = pageIndex < 0 ? pages : (pages > 0 ? 1 : 0);
    const int first = pageIndex < 0 ? 0 : pageIndex;
    m_pDocument = &document;
    m_nStarted = QDateTime::currentMSecsSinceEpoch();
    if (progress) {
        // Setting up the pages takes 5 steps and each page 100, so three pages make a range of
        // 305.
        progress->SetRange(0, count * 100 + 5, 1);
        progress->Start();
    }
    bool done = false;
    try {
        if (SetUpPages(document, pageIndex)) {
            if (progress)
                progress->Advance(5);
            done = true;
            for (int page = 0; page < count && done; ++page) {
                VCProgress pageProgress(0, 100, 1);
                if (progress)
                    progress->AttachChild(&pageProgress, 100);
                // The two indices differ when a single page is imported: PDF page 7 goes to
                // document page 0.
                done = ImportPage(first + page, page);
                if (progress)
                    progress->DetachChild(true);
            }
        }
    } catch (CException&) {
        // The document keeps the pages as far as they came.
        done = false;
    }
    if (progress)
        progress->Finish();
    m_pDocument = nullptr;
    return done;
}

bool PdfImporter::ImportPage(int pdfPage, int documentPage)
{
    DocModel* model = m_pDocument->GetDocModel();
    Page* page = model ? model->GetPage(documentPage, false) : nullptr;
    m_pSpread = model ? model->GetSpreadOfPage(documentPage, false) : nullptr;
    if (!page || !m_pSpread)
        return false;
    m_errors.SetCurrentPage(pdfPage);
    const CRect rect = page->GetRect();
    // Points are scaled to units first, then moved by the page's corner, which is in units
    // already. With the corner at 5000, an x of 72 points lands at 77000.
    m_pageTransform = V2DLtScale(kUnitsPerPoint, kUnitsPerPoint);
    m_pageTransform += V2DLtTranslate(rect.left, rect.top);
    const bool whole = m_document.VisitPageObjects(*this, pdfPage);
    // Small objects are gathered page by page, so the rest go out while m_pSpread still points at
    // their spread, even when the visit returned false.
    FlushSmallObjects();
    m_pSpread = nullptr;
    m_errors.SetCurrentPage(-1);
    return whole;
}

QString PdfImporter::GetFailureText() const
{
    QString text = QStringLiteral("Unable to import PDF document:\n\n%1\n").arg(m_errors.GetFileName());
    using Handler = VorelPdfImport::CErrorHandler;
    if (m_errors.HasError(Handler::IOError))
        text += QStringLiteral("\nAn I/O error occurred.");
    else if (m_errors.HasError(Handler::Truncated))
        text += QStringLiteral("\nIt seems to be truncated");
    else
        text += QStringLiteral("\nIt is not in valid PDF format.");
    return text;
}

QString PdfImporter::GetWarningsText() const
{
    if (m_errors.GetErrorCount() == 0)
        return QString();
    using Handler = VorelPdfImport::CErrorHandler;
    const QString file = m_errors.GetFileName();
    QString text;
    if (m_errors.GetErrorCount() == 1 && (m_errors.HasError(Handler::NewerVersion) || m_errors.HasError(Handler::NewerFeature))) {
        text = QStringLiteral("File:\n\n%1\n\nuses a newer version of PDF than %=ProductName% reads.")
                   .arg(file);
    } else {
        text = QStringLiteral("%=ProductName% found features it didn't understand in file:\n\n%1\n").arg(file);
    }
    const int headline = int(text.size());
    // Only the general text starts with the product placeholder, so the newer-version message gets
    // no page count. Page indices start at 0: a first affected page of 0 is shown as 1.
    if (m_errors.GetAffectedPageCount() > 0 && text.startsWith(QLatin1String("%=ProductName%")))
        text += QStringLiteral("\n%1 pages were affected, starting at page %2.")
                    .arg(m_errors.GetAffectedPageCount())
                    .arg(m_errors.GetFirstAffectedPage() + 1);
    const struct
    {
        int type;
        const char* line;
    } lines[] = {
        {Handler::UndecodedText, "\n%=ProductName% was unable to decode all of the text."},
        {Handler::UndecodedImage, "\n%=ProductName% was unable to decode all of the images."},
        {Handler::JBig2Image,
         "\nSome images use the JBig2 format, which %=ProductName% does not support, so those images could not be "
         "decoded."},
        {Handler::Transparency, "\nThe PDF uses transparency in ways %=ProductName% does not support."},
        {Handler::FillsAndPatterns, "\nThe PDF uses fills and patterns in ways %=ProductName% does not support."},
    };
    for (const auto& line : lines) {
        if (m_errors.HasError(line.type))
            text += QLatin1String(line.line);
    }
    if (text.size() > headline)
        text += QLatin1Char('\n');
    text += QStringLiteral("\nThe document was imported successfully, but may not look as intended.");
    // The small margin keeps a version of 1.3, which a double cannot hold exactly, from drawing
    // this advice; 1.4 does draw it.
    if (m_errors.GetVersion() > 1.3 + 1e-9)
        text += QStringLiteral(" You may get better results if you can arrange for the PDF to be re-output as PDF1.3 or "
                               "earlier, or PDF/X-1a.");
    // Placeholders are replaced last, because the page count test above looks for one at the start
    // of the text.
    return ReplaceVersionPlaceholders(CString(text)).ToQString();
}

void PdfImporter::ShowWarnings() const
{
    const QString text = GetWarningsText();
    if (!text.isEmpty())
        IResourcePrompts::Show(0, CString(text), MB_OK | MB_ICONWARNING);
}

void PdfImporter::ShowFailure() const
{
    IResourcePrompts::Show(0, CString(GetFailureText()), MB_OK | MB_ICONWARNING);
}
