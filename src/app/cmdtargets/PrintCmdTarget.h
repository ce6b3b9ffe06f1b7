#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "print/PrintEngine.h"

// The print commands. Print asks the print dialog and prints the document
// (to the printer or to files) until it is printed or the dialog is
// cancelled; Set Up Manual Duplex runs the setup wizard for a printer the
// user chooses; Print Publication waits for its part.
class PrintCmdTarget : public BaseCmdTarget, public PrintEngine
{
    DECLARE_DYNCREATE(PrintCmdTarget)

public:
    static constexpr UINT ID_FILE_PRINT = 57607;
    static constexpr UINT ID_MANUAL_DUPLEX_SETUP = 34807;
    // The views are told that printing changed the document's state.
    static constexpr LONG kHintPrinted = 28;

    PrintCmdTarget();

    DornelDoc* GetPrintDocument() override;
    const Selection* GetPrintSelection() override;

    void OnFilePrint();
    void OnManualDuplexSetup();

protected:
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override;
    std::unique_ptr<IPrintProgress> CreateProgress() override;

private:
    // 1-based: the page of the first selected object, else the view's.
    int GetCurrentPageNumber() const;
};
