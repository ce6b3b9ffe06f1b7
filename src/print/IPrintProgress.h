#pragma once

#include "platform/mfc/CString.h"

// What a print job shows while it runs: the document, the printer, where
// the output goes and how far it is; the user may cancel.
class IPrintProgress
{
public:
    virtual ~IPrintProgress() = default;

    virtual void SetDocumentName(const CString& name) = 0;
    virtual void SetPrinterName(const CString& name) = 0;
    virtual void SetDestination(const CString& text) = 0;
    virtual void SetProgress(const CString& text) = 0;
    // Lets waiting events run; false once the user cancelled.
    virtual bool Continue() = 0;
};
