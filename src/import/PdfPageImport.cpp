#include "import/PdfPageImport.h"

#include "document/DNProgress.h"
#include "import/PdfImporter.h"

namespace {

PdfPageImport::OptionsAsker& Asker()
{
    static PdfPageImport::OptionsAsker asker;
    return asker;
}

} // namespace

void PdfPageImport::SetOptionsAsker(OptionsAsker asker)
{
    Asker() = std::move(asker);
}

bool PdfPageImport::OpenPdf(DornelDoc& document, const CString& path, int pageIndex)
{
    PdfImporter importer;
    if (!importer.Open(path.ToQString())) {
        importer.ShowFailure();
        return false;
    }
    // A file that forbids copying out fails silently, as the import itself
    // does; so does a Cancel of the options.
    if (importer.IsLocked())
        return false;
    if (Asker() && !Asker()(importer, document, pageIndex))
        return false;
    DNProgress progress;
    progress.SetStatusBar(CString(u"Importing PDF"));
    if (!importer.Import(document, &progress, pageIndex)) {
        importer.ShowFailure();
        return false;
    }
    importer.ShowWarnings();
    return true;
}
