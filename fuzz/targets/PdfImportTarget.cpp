// PDF files opened for import and their pages set up in a document. A file
// taken gives the document exactly its pages, each within the largest page
// the program keeps; a refused one leaves the document as it was. Then the
// whole import, its pages' objects made; an imported document is saved
// into a package in memory and read back into a fresh one.

#include "FuzzSupport.h"

#include <cstdlib>

#include "document/DornelDoc.h"
#include "import/PdfImporter.h"
#include "model/Page.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/mfc/CMemFile.h"

namespace {

constexpr int kPagesBefore = 2;
// 200 inches in document units, and a unit of rounding.
constexpr LONG kLargestSide = 200 * 72000 + 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const Fuzz::Input input(data, size);
    static const QString path = Fuzz::TempFilePath(QStringLiteral("import.pdf"));
    if (!Fuzz::WriteInputFile(path, reinterpret_cast<const uint8_t*>(input.bytes.constData()),
                              size_t(input.bytes.size())))
        std::abort();
    PdfImporter importer;
    if (!importer.Open(path)) {
        if (importer.GetFailureText().isEmpty())
            std::abort();
        Fuzz::NoteRefusal("the PDF file was refused");
        return 0;
    }
    // All pages, the first, or the second.
    const int pageIndex = int(input.selector % 3) - 1;
    DornelDoc document;
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    DocModel* model = document.GetDocModel();
    model->CreateDefaultSpreads();
    while (document.GetNumPages() < kPagesBefore)
        model->InsertPage(-1, nullptr, nullptr);
    const int before = document.GetNumPages();
    if (!importer.SetUpPages(document, pageIndex)) {
        if (document.GetNumPages() != before)
            std::abort();
        Fuzz::NoteRefusal("the PDF's pages were refused");
        return 0;
    }
    const int expected = pageIndex < 0 ? importer.GetPageCount() : 1;
    if (document.GetNumPages() != expected)
        std::abort();
    for (int page = 0; page < expected; ++page) {
        const Page* target = model->GetPage(page, false);
        if (!target)
            std::abort();
        const CRect rect = target->GetRect();
        if (rect.left != 0 || rect.top != 0 || rect.Width() < 0 || rect.Height() < 0 ||
            rect.Width() > kLargestSide || rect.Height() > kLargestSide)
            std::abort();
    }

    // Each run is bounded: a file that takes longer is refused.
    importer.SetTimeLimit(5000);
    if (!importer.Import(document, nullptr, pageIndex)) {
        Fuzz::NoteRefusal("the PDF's pages were not read whole");
        return 0;
    }
    if (document.GetNumPages() != expected)
        std::abort();
    CMemFile out;
    {
        VCCompressionArchive archive;
        archive.NewArchive(&out);
        document.SavePackage(archive, nullptr, false);
        archive.CloseArchive();
    }
    CMemFile in(out.GetBuffer());
    VCCompressionArchive archive;
    if (!Fuzz::OpenPackage(in, archive))
        std::abort();
    DornelDoc again;
    again.SetQuiet(true);
    if (!Fuzz::Accepted([&] { again.LoadPackage(archive, true); }) || again.GetNumPages() != expected)
        std::abort();
    archive.CloseArchive(true);
    return 0;
}
