/*
 * Builds a PDF document in memory, page by page, and keeps what its pages share. BeginPage ends a
 * page still open, creates the next one and starts a painter on a device for it. That device's
 * engine comes back here for inks, opacity states and pictures, which are cached so that repeats
 * reuse one object. Finish must come last: it ends the open page, completes the fonts and hands
 * out the document, which stays owned here.
 */
#include "platform/pdf/PdfCmykPages.h"

#include <podofo/podofo.h>

#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/pdf/PdfCmykFonts.h"
#include "platform/pdf/PdfCmykPageDevice.h"

using namespace PoDoFo;

PdfCmykPages::PdfCmykPages(bool transparency)
    : m_bTransparency(transparency), m_pDocument(std::make_unique<PdfMemDocument>()),
      m_pFonts(std::make_unique<PdfCmykFonts>(*m_pDocument))
{
}

PdfCmykPages::~PdfCmykPages()
{
    // The painter has to end while the device, the page and the document still exist, since ending
    // it finishes the page's content.
    EndPage();
}

QPainter* PdfCmykPages::BeginPage(const QSizeF& points)
{
    EndPage();
    PdfPage* page = m_pDocument->CreatePage(PdfRect(0, 0, points.width(), points.height()));
    if (!page)
        return nullptr;
    m_pDevice = std::make_unique<PdfCmykPageDevice>(*this, *page, points);
    m_pPainter = std::make_unique<QPainter>();
    if (!m_pPainter->begin(m_pDevice.get())) {
        m_pPainter.reset();
        m_pDevice.reset();
        return nullptr;
    }
    return m_pPainter.get();
}

void PdfCmykPages::EndPage()
{
    if (m_pPainter)
        m_pPainter->end();
    // The painter goes before the device, because it paints through the engine the device owns.
    m_pPainter.reset();
    m_pDevice.reset();
}

PdfMemDocument& PdfCmykPages::Finish()
{
    EndPage();
    m_pFonts->Finish();
    return *m_pDocument;
}

std::array<double, 4> PdfCmykPages::Ink(QRgb colour)
{
    // Alpha is forced to 255 so that colours differing in opacity alone share one entry:
    // 0x80FF0000 is looked up as 0xFFFF0000.
    colour |= 0xFF000000u;
    auto found = m_Inks.find(colour);
    if (found != m_Inks.end())
        return found->second;
    const BYTE rgb[3] = {BYTE(qRed(colour)), BYTE(qGreen(colour)), BYTE(qBlue(colour))};
    BYTE cmyk[4] = {0, 0, 0, 0};
    VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(rgb, cmyk, 1);
    const std::array<double, 4> ink{cmyk[0] / 255.0, cmyk[1] / 255.0, cmyk[2] / 255.0, cmyk[3] / 255.0};
    m_Inks.emplace(colour, ink);
    return ink;
}

PdfExtGState& PdfCmykPages::Opacity(int alpha)
{
    // A new alpha gets a null entry here, filled in below; 128 becomes an opacity of 128 / 255,
    // about 0.502.
    std::unique_ptr<PdfExtGState>& state = m_Opacities[alpha];
    if (!state) {
        state = std::make_unique<PdfExtGState>(m_pDocument.get());
        state->SetFillOpacity(float(alpha / 255.0));
        state->SetStrokeOpacity(float(alpha / 255.0));
    }
    return *state;
}

PdfImage* PdfCmykPages::CachedImage(qint64 key) const
{
    const auto found = m_ImageKeys.find(key);
    return found == m_ImageKeys.end() ? nullptr : found->second;
}

PdfImage& PdfCmykPages::AddImage(const QImage& source, qint64 key)
{
    // This format is not premultiplied, so a half-clear red pixel still gives 255, 0, 0 to the ink
    // mapping and its opacity goes to the mask.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width(), height = image.height();
    const size_t count = size_t(width) * size_t(height);
    std::vector<BYTE> rgb(count * 3), cmyk(count * 4), alpha(count);
    bool seeThrough = false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            rgb[i * 3] = BYTE(qRed(row[x]));
            rgb[i * 3 + 1] = BYTE(qGreen(row[x]));
            rgb[i * 3 + 2] = BYTE(qBlue(row[x]));
            alpha[i] = BYTE(qAlpha(row[x]));
            seeThrough = seeThrough || alpha[i] != 255;
        }
    }
    VorelGDI::CCMYK_Mapper::Instance().RGBToCMYK(rgb.data(), cmyk.data(), int(count));

    auto picture = std::make_unique<PdfImage>(m_pDocument.get());
    picture->SetImageColorSpace(ePdfColorSpace_DeviceCMYK);
    PdfMemoryInputStream pixels(reinterpret_cast<const char*>(cmyk.data()), pdf_long(cmyk.size()));
    picture->SetImageData(unsigned(width), unsigned(height), 8, &pixels);
    if (seeThrough && m_bTransparency) {
        PdfImage mask(m_pDocument.get());
        mask.SetImageColorSpace(ePdfColorSpace_DeviceGray);
        PdfMemoryInputStream levels(reinterpret_cast<const char*>(alpha.data()), pdf_long(alpha.size()));
        mask.SetImageData(unsigned(width), unsigned(height), 8, &levels);
        // The mask's PDF object belongs to the document, so the local wrapper may go once the
        // picture refers to it.
        picture->SetImageSoftmask(&mask);
    } else if (seeThrough) {
        // One bit a pixel, set where the pixel is masked out.
        const size_t stride = (size_t(width) + 7) / 8;
        // Rows are padded to whole bytes: 10 pixels take (10 + 7) / 8 = 2 bytes, and pixel 9 is
        // bit 0x80 >> 1 = 0x40 of the second.
        std::vector<BYTE> bits(stride * size_t(height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (alpha[size_t(y) * size_t(width) + size_t(x)] < 128)
                    bits[size_t(y) * stride + size_t(x) / 8] |= BYTE(0x80 >> (x % 8));
        PdfImage mask(m_pDocument.get());
        PdfMemoryInputStream stencil(reinterpret_cast<const char*>(bits.data()), pdf_long(bits.size()));
        mask.SetImageData(unsigned(width), unsigned(height), 1, &stencil);
        PdfDictionary& dictionary = mask.GetObject()->GetDictionary();
        // A PDF image mask may not carry a colour space.
        dictionary.RemoveKey(PdfName("ColorSpace"));
        dictionary.AddKey(PdfName("ImageMask"), PdfVariant(true));
        picture->GetObject()->GetDictionary().AddKey(PdfName("Mask"), mask.GetObject()->Reference());
    }
    PdfImage& made = *picture;
    m_Images.push_back(std::move(picture));
    // A picture without a key cannot be found again, but m_Images still owns it, as the caller
    // gets a bare reference.
    if (key)
        m_ImageKeys[key] = &made;
    return made;
}
