// PDF files opened through poppler: the page count and boxes, and the
// first pages drawn within a small pixel bound.

#include "FuzzSupport.h"

#include <cstdlib>

#include "platform/pdfimport/PdfDocument.h"

namespace {

constexpr qint64 kMaxPixels = 1 << 14;
constexpr int kPagesDrawn = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    QString error;
    const std::unique_ptr<PdfDocument> document = PdfDocument::Open(input.bytes, error);
    if (!document) {
        if (error.isEmpty())
            std::abort();
        Fuzz::NoteRefusal("the PDF file was refused");
        return 0;
    }
    const int pages = document->GetPageCount();
    for (int page = 1; page <= std::min(pages, kPagesDrawn); ++page) {
        (void)document->GetPageBox(page);
        const QImage image = document->RenderPage(page, 36 + input.selector, kMaxPixels);
        if (qint64(image.width()) * image.height() > kMaxPixels)
            std::abort();
    }
    return 0;
}
