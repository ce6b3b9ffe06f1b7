#pragma once

#include <QStringList>

#include <vector>

#include "pdf/PublishPDF.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

class QImage;

// PDF publishing for a professional print service: a PDF as usual, or one
// JPEG picture per page at the profile's resolution; either way every page
// is checked against the bleed and trim edges, with the findings among
// the warnings.
class PublishBrevantPrint : public PublishPDF
{
public:
    static constexpr UINT kIdsPageErrors = 1330;
    static constexpr UINT kIdsBleedLeft = 1329;
    static constexpr UINT kIdsBleedRight = 1331;
    static constexpr UINT kIdsBleedTop = 1332;
    static constexpr UINT kIdsBleedBottom = 1328;
    static constexpr UINT kIdsBleedExplained = 1327;
    static constexpr UINT kIdsCropLeft = 1862;
    static constexpr UINT kIdsCropRight = 1863;
    static constexpr UINT kIdsCropTop = 1864;
    static constexpr UINT kIdsCropBottom = 1861;
    static constexpr UINT kIdsCropExplained = 1860;
    // The edge check's resolution.
    static constexpr int kCheckDpi = 125;

    // Where a page's ink comes near an edge.
    struct EdgeProblems
    {
        bool bleedLeft = false, bleedRight = false, bleedTop = false, bleedBottom = false;
        bool cropLeft = false, cropRight = false, cropTop = false, cropBottom = false;
        bool Any() const;
        bool AnyBleed() const { return bleedLeft || bleedRight || bleedTop || bleedBottom; }
        bool AnyCrop() const { return cropLeft || cropRight || cropTop || cropBottom; }
    };

    PublishBrevantPrint(DornelDoc* document, PublishPDFSettings& settings, IPublishPDFProgress* progress = nullptr);

    bool BeginDocument(const CString& path) override;
    bool WritePages() override;
    bool EndDocument() override;

    // The picture of the sheet's page (first 1) beside the chosen name.
    static QString PageImagePath(const QString& chosen, int page);
    const QStringList& GetPageImages() const { return m_PageImages; }

    // The ink box of the picture against a bleed of that many pixels.
    static EdgeProblems CheckEdges(const QImage& image, int bleed);
    // The warnings of a page's problems, in the order the report gives
    // them.
    static std::vector<CString> EdgeWarnings(int page, const EdgeProblems& problems);

protected:
    void WriteDocumentInfo(PdfDocumentOptions& options) override;

private:
    bool WritePageImages();
    // Renders the sheet at the resolution over the paper; null on failure.
    // With marks, the printer's marks the print information asks for too.
    QImage RenderSheet(int sheet, const CRect& area, int dpi, bool marks = false) const;
    void CheckSheetEdges(int sheet, int page);

    QStringList m_PageImages;
};
