#include "import/PdfPageImport.h"

#include "import/PdfImporter.h"

bool PdfPageImport::OpenPdf(DornelDoc& document, const CString& path, int pageIndex)
{
    PdfImporter importer;
    if (!importer.Open(path.ToQString())) {
        importer.ShowFailure();
        return false;
    }
    // A box too large to keep is a file we cannot read; a file that forbids
    // copying out fails silently, as the import itself does.
    if (!importer.SetUpPages(document, pageIndex)) {
        if (!importer.IsLocked())
            importer.ShowFailure();
        return false;
    }
    importer.ShowWarnings();
    return true;
}
