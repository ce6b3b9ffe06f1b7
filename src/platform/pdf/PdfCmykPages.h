#pragma once

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSizeF>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace PoDoFo {
class PdfExtGState;
class PdfImage;
class PdfMemDocument;
} // namespace PoDoFo

class PdfCmykFonts;
class PdfCmykPageDevice;

// The pages of a file painted in CMYK: the document they are built in, the
// fonts, pictures and opacities they share, and the inks of their colours.
class PdfCmykPages
{
public:
    // Without transparency (PDF/X, PDF 1.3) a colour that shows at all is
    // painted opaque and a picture's see-through pixels are masked out.
    explicit PdfCmykPages(bool transparency);
    ~PdfCmykPages();
    PdfCmykPages(const PdfCmykPages&) = delete;
    PdfCmykPages& operator=(const PdfCmykPages&) = delete;

    // A new page of the size, in points, and the painter on it, drawing in
    // points from the top left corner; null when it cannot paint.
    QPainter* BeginPage(const QSizeF& points);
    void EndPage();
    // Ends the last page and completes the fonts: the document then holds
    // every page.
    PoDoFo::PdfMemDocument& Finish();

    PoDoFo::PdfMemDocument& GetDocument() { return *m_pDocument; }
    PdfCmykFonts& GetFonts() { return *m_pFonts; }
    bool AllowsTransparency() const { return m_bTransparency; }
    // Cyan, magenta, yellow and black, 0 to 1, of the colour.
    std::array<double, 4> Ink(QRgb colour);
    // The graphics state painting at that opacity (1 to 254).
    PoDoFo::PdfExtGState& Opacity(int alpha);
    // The picture made before under the key, or null.
    PoDoFo::PdfImage* CachedImage(qint64 key) const;
    // The picture in CMYK with its see-through pixels, kept under the key
    // when it is not 0.
    PoDoFo::PdfImage& AddImage(const QImage& image, qint64 key);

private:
    bool m_bTransparency;
    std::unique_ptr<PoDoFo::PdfMemDocument> m_pDocument;
    std::unique_ptr<PdfCmykFonts> m_pFonts;
    std::unique_ptr<PdfCmykPageDevice> m_pDevice;
    std::unique_ptr<QPainter> m_pPainter;
    std::unordered_map<QRgb, std::array<double, 4>> m_Inks;
    std::map<int, std::unique_ptr<PoDoFo::PdfExtGState>> m_Opacities;
    std::vector<std::unique_ptr<PoDoFo::PdfImage>> m_Images;
    std::unordered_map<qint64, PoDoFo::PdfImage*> m_ImageKeys;
};
