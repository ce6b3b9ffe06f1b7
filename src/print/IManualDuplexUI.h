#pragma once

#include "platform/mfc/CString.h"

class CManualDuplexPrinterSettings;
class QImage;

// What printing asks the user about two sides on a printer that prints one:
// the windows of the program answer (installed at start-up); with none
// installed nothing is printed on a second side.
class IManualDuplexUI
{
public:
    enum SidesAnswer
    {
        OneSide = 0,
        ManualDuplex = 1,
        SidesCancelled = 2,
    };

    virtual ~IManualDuplexUI() = default;
    // Two sides were asked of a printer that prints one: one side only, or
    // by hand.
    virtual SidesAnswer AskManualDuplex() = 0;
    // The printer has no record: whether to set it up now.
    virtual bool AskSetUpPrinter() = 0;
    // The setup wizard for that printer; true when it was finished (the
    // record is then stored).
    virtual bool RunSetupWizard(const CString& printerName) = 0;
    // The fronts are printed: true once the user has turned the stack as the
    // record says and asks for the backs.
    virtual bool ConfirmSecondSide(const QImage& firstSheet, const CManualDuplexPrinterSettings& record) = 0;

    // The program's; null when none is installed.
    static IManualDuplexUI* Get();
    static void Install(IManualDuplexUI* ui);
};
