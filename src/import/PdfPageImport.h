#pragma once

#include "document/IPdfPageImport.h"

// The program's PDF open: the file through a PdfImporter, its failure or
// its warnings shown to the user.
class PdfPageImport : public IPdfPageImport
{
public:
    bool OpenPdf(DornelDoc& document, const CString& path, int pageIndex) override;
};
