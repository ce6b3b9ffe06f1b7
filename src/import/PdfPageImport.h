#pragma once

#include <functional>

#include "document/IPdfPageImport.h"

class PdfImporter;

// The program's PDF open: the file through a PdfImporter, its options asked
// of the user, its pages imported under the status bar's progress, then
// its failure or its warnings shown.
class PdfPageImport : public IPdfPageImport
{
public:
    // Asks the import's options of the user; false when the user cancels.
    // The page index may be changed: below 0 for all pages.
    using OptionsAsker = std::function<bool(PdfImporter& importer, DornelDoc& document, int& pageIndex)>;
    // Without one the import runs with the importer's own options.
    static void SetOptionsAsker(OptionsAsker asker);

    bool OpenPdf(DornelDoc& document, const CString& path, int pageIndex) override;
};
