/*
 * Extends PDF publishing with a check of each sheet's ink against the bleed and trim edges, and
 * with an output mode that writes JPEG pictures. In picture mode BeginDocument just keeps the
 * path, WritePages makes the files and EndDocument has nothing to close; otherwise these calls go
 * to the base class. Both modes paginate first, then pass each sheet through CheckSheetEdges,
 * which renders it afresh at low resolution, measures the ink with CheckEdges and adds the texts
 * from EdgeWarnings to the shared warnings.
 */
#include "pdf/PublishBrevantPrint.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QDir>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "pdf/CPDFRenderer.h"
#include "pdf/IPublishPDFProgress.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "print/CPageMarksHelper.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"
#include "print/BasePaginate.h"
#include "print/PrintPlacement.h"

namespace {

constexpr int kUnitsPerInch = 72000;
constexpr int kJpegQuality = 50;
constexpr int kInkLimit = 248;

// Rounds to the nearest pixel by adding half an inch's units before dividing. A bleed of 9000
// units at 125 dpi gives 1161000 / 72000, so 16 pixels.
int Pixels(qint64 units, int dpi)
{
    return int((units * dpi + kUnitsPerInch / 2) / kUnitsPerInch);
}

} // namespace

bool PublishBrevantPrint::EdgeProblems::Any() const
{
    return AnyBleed() || AnyCrop();
}

// Overrides the pagination choice in the settings with the one the document's print mode implies;
// without a document the mode counts as 0 and pagination is single.
PublishBrevantPrint::PublishBrevantPrint(DornelDoc* document, PublishPDFSettings& settings,
                                         IPublishPDFProgress* progress)
    : PublishPDF(document, settings, progress)
{
    const DNDocPrintInfo* info = document ? document->GetPrintInfo() : nullptr;
    const int mode = info ? info->GetPrintMode() : 0;
    m_Settings.m_bFullPagination = mode == 3 || mode == 4;
    m_Settings.m_bPrintService = true;
}

bool PublishBrevantPrint::BeginDocument(const CString& path)
{
    if (!m_Settings.m_bImagesOnly)
        return PublishPDF::BeginDocument(path);
    // No file is opened here; the path serves later as the pattern for the picture names.
    m_strPath = path;
    return true;
}

void PublishBrevantPrint::WriteDocumentInfo(PdfDocumentOptions& options)
{
    if (!m_Settings.m_bImagesOnly)
        PublishPDF::WriteDocumentInfo(options);
}

bool PublishBrevantPrint::EndDocument()
{
    return m_Settings.m_bImagesOnly ? true : PublishPDF::EndDocument();
}

// Page 3 of "my.book.pdf" becomes "my.bookO0003.jpg" in the same folder: just the last suffix is
// dropped, and the number is padded to at least four digits.
QString PublishBrevantPrint::PageImagePath(const QString& chosen, int page)
{
    const QFileInfo file(chosen);
    CString number;
    number.Format(u"O%04d", page);
    return file.dir().filePath(file.completeBaseName() + number.ToQString() + QStringLiteral(".jpg"));
}

bool PublishBrevantPrint::WritePages()
{
    if (m_Settings.m_bImagesOnly)
        return WritePageImages();
    const bool written = PublishPDF::WritePages();
    // The pages as written, checked in the same order.
    PreparePagination(m_Settings.m_bFullPagination);
    // The base class has finished with its pages here, so the check costs one more rendering of
    // each sheet and cannot alter the PDF.
    for (int sheet = 0; sheet < m_pPaginator->GetSheetCount(); ++sheet)
        CheckSheetEdges(sheet, sheet + 1);
    return written;
}

QImage PublishBrevantPrint::RenderSheet(int sheet, const CRect& area, int dpi, bool marks) const
{
    // A very small area still gets one pixel each way, as a QImage without width or height is
    // null.
    const int width = std::max(1, Pixels(area.Width(), dpi));
    const int height = std::max(1, Pixels(area.Height(), dpi));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    {
        // The inner block ends the context's life before the image is returned, so nothing is
        // still painting on it.
        VorelGDI::CRenderContextStack rc(image, dpi);
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        rc.SetFontMap(m_pDocument->GetFontMap());
        const double scale = double(dpi) / kUnitsPerInch;
        // Scales page units to pixels and moves the area's top left corner to the picture's
        // origin. With area.left at 9000 and 125 dpi the shift is -15.625 pixels.
        rc.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, -area.left * scale, -area.top * scale));
        CPDFRenderer renderer(m_pDocument, area);
        renderer.SetSheet(&m_pPaginator->GetSheet(sheet));
        renderer.Render(rc, area);
        // Marks are drawn only on request: the edge check leaves them out, as it would take them
        // for ink of the page.
        if (marks && m_pPrintInfo)
            CPageMarksHelper().DrawAllPageMarks(*m_pPrintInfo, rc, *m_pPaginator, sheet, 0);
        rc.EndPainting();
    }
    return image;
}

bool PublishBrevantPrint::WritePageImages()
{
    PreparePagination(m_Settings.m_bFullPagination);
    // Paired with ResumeBackgroundWork below; the loop leaves by break rather than return so that
    // the pair stays matched.
    m_pDocument->SuspendBackgroundWork(true, true, false);
    const CSize paper = m_pPaginator->GetPaperSize();
    const int dpi = std::max(1, m_Settings.m_nOutputResolution);
    bool written = true;
    for (int sheet = 0; sheet < m_pPaginator->GetSheetCount(); ++sheet) {
        if (m_pProgress && !m_pProgress->Continue()) {
            written = false;
            break;
        }
        QImage page = RenderSheet(sheet, CRect(0, 0, paper.cx, paper.cy), dpi, true);
        const QString path = PageImagePath(m_strPath.ToQString(), sheet + 1);
        if (!page.isNull()) {
            // JPEG stores its density from dots per metre: 300 dpi becomes 11811, so the picture
            // prints at the paper's true size.
            const int perMetre = qRound(dpi / 0.0254);
            page.setDotsPerMeterX(perMetre);
            page.setDotsPerMeterY(perMetre);
            QImageWriter writer(path, "jpeg");
            writer.setQuality(kJpegQuality);
            // The picture is whole: no page shows through a transparent one.
            if (writer.write(page.convertToFormat(QImage::Format_RGB888)))
                m_PageImages << path;
            else
                written = false;
        }
        // Runs on a separate rendering at kCheckDpi, so the findings don't depend on the output
        // resolution.
        CheckSheetEdges(sheet, sheet + 1);
    }
    m_pDocument->ResumeBackgroundWork();
    return written;
}

// Adds the sheet's edge findings to m_Warnings. Without a bleed there is no zone to measure, and a
// sheet whose clips are all empty or whose picture cannot be made is passed over.
void PublishBrevantPrint::CheckSheetEdges(int sheet, int page)
{
    const DNDocPrintInfo& info = *m_pPrintInfo;
    const int bleed = info.GetCurrentBleed();
    if (bleed <= 0)
        return;
    // The placements' clips on the sheet: the pages with their bleed.
    CRect extent(0, 0, 0, 0);
    for (const PrintPlacement& placement : m_pPaginator->GetSheet(sheet)) {
        RECT clip = placement.m_Clip;
        placement.m_Transform.ApplyTo(clip);
        CRect onSheet(clip);
        // A transform that turns or mirrors the page can swap the edges, and such a rectangle
        // would count as empty until normalised.
        onSheet.NormalizeRect();
        if (extent.IsRectEmpty())
            extent = onSheet;
        else
            extent.UnionRect(extent, onSheet);
    }
    if (extent.IsRectEmpty())
        return;
    const QImage image = RenderSheet(sheet, extent, kCheckDpi);
    if (image.isNull())
        return;
    // The bleed is converted at the same resolution as the picture, so both are in pixels.
    const std::vector<CString> warnings = EdgeWarnings(page, CheckEdges(image, Pixels(bleed, kCheckDpi)));
    m_Warnings.insert(m_Warnings.end(), warnings.begin(), warnings.end());
}

// Finds the box around all ink, then sorts each side by its distance from the picture's edge. With
// a bleed of 16 pixels, a left side at 2 to 16 is a bleed problem, at 17 to 31 a crop problem, and
// at 0 or 1 the ink reaches the edge and is fine.
PublishBrevantPrint::EdgeProblems PublishBrevantPrint::CheckEdges(const QImage& picture, int b)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Starts inside out, so the first ink pixel sets all four sides. A blank picture at least two
    // bleeds wide and high keeps these values and matches no test below.
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = line[x];
            // The weights add up to 100, so white gives 255; a grey of 247 counts as ink and one
            // of 248 as paper.
            const int luminance = (30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel)) * 255 / 25500;
            if (luminance < kInkLimit) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EdgeProblems found;
    found.bleedLeft = left >= 2 && left <= b;
    // The right and bottom tests mirror the left and top ones: with a width of 1000 and a bleed of
    // 16, a right side at 984 to 997 is a bleed problem and at 969 to 983 a crop problem.
    found.bleedRight = right < w - 2 && right >= w - b;
    found.bleedTop = top >= 2 && top <= b;
    found.bleedBottom = bottom < h - 2 && bottom >= h - b;
    found.cropLeft = b < left && left < 2 * b;
    found.cropRight = w - 2 * b < right && right < w - b;
    found.cropTop = b < top && top < 2 * b;
    found.cropBottom = h - 2 * b < bottom && bottom < h - b;
    return found;
}

std::vector<CString> PublishBrevantPrint::EdgeWarnings(int page, const EdgeProblems& problems)
{
    std::vector<CString> warnings;
    // Page 1 gets no heading. A left bleed problem alone gives two texts on page 1 and three on
    // page 2.
    if (page > 1 && problems.Any()) {
        CString heading;
        heading.Format(LoadResString(kIdsPageErrors), page);
        warnings.push_back(heading);
    }
    const std::pair<bool, UINT> bleeds[] = {{problems.bleedLeft, kIdsBleedLeft},
                                            {problems.bleedRight, kIdsBleedRight},
                                            {problems.bleedTop, kIdsBleedTop},
                                            {problems.bleedBottom, kIdsBleedBottom}};
    for (const auto& [found, id] : bleeds)
        if (found)
            warnings.push_back(LoadResString(id));
    if (problems.AnyBleed())
        warnings.push_back(LoadResString(kIdsBleedExplained));
    const std::pair<bool, UINT> crops[] = {{problems.cropLeft, kIdsCropLeft},
                                           {problems.cropRight, kIdsCropRight},
                                           {problems.cropTop, kIdsCropTop},
                                           {problems.cropBottom, kIdsCropBottom}};
    for (const auto& [found, id] : crops)
        if (found)
            warnings.push_back(LoadResString(id));
    if (problems.AnyCrop())
        warnings.push_back(LoadResString(kIdsCropExplained));
    return warnings;
}
