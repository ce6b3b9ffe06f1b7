#pragma once

#include "print/IManualDuplexUI.h"

// The program's windows for manual duplex printing: the one-or-two-sides
// question, message 5440, the setup wizard and the turn-over prompt.
class AppManualDuplexUI : public IManualDuplexUI
{
public:
    static constexpr unsigned kIdsConfigurePrinter = 5440;

    SidesAnswer AskManualDuplex() override;
    bool AskSetUpPrinter() override;
    bool RunSetupWizard(const CString& printerName) override;
    bool ConfirmSecondSide(const QImage& firstSheet, const CManualDuplexPrinterSettings& record) override;

    // Installed for the whole program at start-up.
    static void InstallForProgram();
};
