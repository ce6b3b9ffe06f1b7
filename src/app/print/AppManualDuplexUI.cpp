/*
 * Answers the printing code's manual duplex questions with modal windows, turning each dialog
 * result into a plain answer. InstallForProgram must run before printing code can reach these
 * windows.
 */
#include "app/print/AppManualDuplexUI.h"

#include <QApplication>

#include "app/print/CManualDuplexAsk.h"
#include "app/print/CManualDuplexPrompt.h"
#include "app/print/ManualDuplexWizard.h"
#include "platform/ui/services/MessageBoxService.h"
#include "print/CManualDuplexPrinterSettings.h"

namespace {

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* Owner()
{
    return QApplication::activeWindow();
}

} // namespace

IManualDuplexUI::SidesAnswer AppManualDuplexUI::AskManualDuplex()
{
    CManualDuplexAsk ask(Owner());
    if (ask.DoModal() != IDOK)
        return SidesCancelled;
    return ask.GetChoice() == 1 ? ManualDuplex : OneSide;
}

bool AppManualDuplexUI::AskSetUpPrinter()
{
    return MessageBoxService::Show(kIdsConfigurePrinter, MB_YESNO | MB_ICONQUESTION, Owner()) == IDYES;
}

bool AppManualDuplexUI::RunSetupWizard(const CString& printerName)
{
    return RunManualDuplexWizard(printerName, Owner());
}

bool AppManualDuplexUI::ConfirmSecondSide(const QImage& firstSheet,
                                          const CManualDuplexPrinterSettings& record)
{
    CManualDuplexPrompt prompt(Owner());
    // The prompt takes yes/no flags, each true for a stored value of 0.
    prompt.Configure(record.m_nFeed == 0, record.m_nFace == 0, record.m_nEdge == 0, firstSheet);
    return prompt.DoModal() == IDOK;
}

void AppManualDuplexUI::InstallForProgram()
{
    // Static because Install receives only its address, which must outlive the call.
    static AppManualDuplexUI ui;
    IManualDuplexUI::Install(&ui);
}
