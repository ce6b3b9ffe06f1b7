#pragma once

// Documents whose pages show which page they are, and jobs printed through
// Qt's PDF printer read back with poppler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ios>
#include <memory>
#include <vector>

#include <QFile>
#include <QImage>

#include "../model/shapes/ShapeTestSupport.h"
#include "PrintTestSupport.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/pdfimport/PdfDocument.h"
#include "print/IPrintProgress.h"

namespace {

// A progress that cancels once it has seen that many sheets (0: never)
// and hands its progress lines to the list given, if any.
class CountingProgress : public IPrintProgress
{
public:
    explicit CountingProgress(int cancelAfter, std::vector<QString>* texts = nullptr)
        : m_nLeft(cancelAfter), m_pTexts(texts)
    {
    }
    void SetDocumentName(const CString&) override {}
    void SetPrinterName(const CString&) override {}
    void SetDestination(const CString&) override {}
    void SetProgress(const CString& text) override
    {
        if (m_pTexts)
            m_pTexts->push_back(text.ToQString());
    }
    bool Continue() override { return m_nLeft == 0 || --m_nLeft > 0; }

private:
    int m_nLeft;
    std::vector<QString>* m_pTexts;
};

// The hints a document sends its views.
struct HintRecorder : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    std::vector<LONG> hints;
};

constexpr int kA5W = 297638;
constexpr int kA5H = 420945;
constexpr double kA4W = 595.2756;
constexpr double kA4H = 841.8898;

// The page colours of the squares, 0x00BBGGRR.
constexpr DWORD kColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080, 0x000080};

// A document of A5 pages, each with a square of its own colour at its
// centre.
struct SquaresDocument : PagedDocument
{
    explicit SquaresDocument(int pages, int width = kA5W, int height = kA5H)
        : PagedDocument(pages, width, height)
    {
        for (int i = 0; i < pages; ++i) {
            auto* square = new PolyCurveObject;
            square->SetCurve(
                ShapeTest::Curves({ShapeTest::Square(width / 2 - 36000, height / 2 - 36000, 72000)}));
            ShapeTest::SetSolidBrush(*square, kColours[i % 8]);
            ShapeTest::SetNoLine(*square);
            doc.GetSpread(i)->GetNextLayer()->AddObject(square, true);
            squares.push_back(square);
        }
        // Sheets drawn coarse: the tests read colours, not detail.
        doc.GetPrintInfo()->SetTransparentRes(72);
    }
    ~SquaresDocument() { DNDocPrintInfo().SetTransparentRes(300); }
    std::vector<PolyCurveObject*> squares;
};

inline VCPrintChoices ToPdf(const QString& file)
{
    VCPrintChoices choices;
    choices.printTo = VCPrintChoices::ToFile;
    choices.outputFile = CString(file);
    return choices;
}

inline std::unique_ptr<PdfDocument> ReadPdf(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return nullptr;
    QString error;
    return PdfDocument::Open(in.readAll(), error);
}

// The colour at the centre of each page of the PDF, as 0x00BBGGRR.
inline std::vector<DWORD> CentreColours(const PdfDocument& pdf)
{
    std::vector<DWORD> colours;
    for (int page = 0; page < pdf.GetPageCount(); ++page) {
        const QImage image = pdf.RenderPage(page + 1, 24, 1 << 20);
        const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
        colours.push_back(DWORD(qRed(pixel)) | DWORD(qGreen(pixel)) << 8 | DWORD(qBlue(pixel)) << 16);
    }
    return colours;
}

// The PDF keeps the sheets' pictures compressed: each channel within a
// few steps.
inline bool NearlyTheColour(DWORD a, DWORD b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

// The centre colours of the pages of each file, page by page, nearly as
// expected.
inline void ExpectPageColours(const QString& file, const std::vector<DWORD>& expected)
{
    const std::unique_ptr<PdfDocument> pdf = ReadPdf(file);
    ASSERT_NE(pdf, nullptr) << file.toStdString();
    const std::vector<DWORD> colours = CentreColours(*pdf);
    ASSERT_EQ(colours.size(), expected.size()) << file.toStdString();
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_TRUE(NearlyTheColour(colours[i], expected[i]))
            << file.toStdString() << " page " << i + 1 << ": " << std::hex << colours[i];
}

} // namespace
