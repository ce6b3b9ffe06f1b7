#pragma once

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class CManualDuplexPrinterSettings;
class QCheckBox;
class QComboBox;
class QPushButton;
class QShowEvent;

// The print dialog's Duplex page: the manual duplex record of the printer
// the dialog shows, as five lists; each change is stored at once, and the
// setup wizard can work the record out.
class CPrintDlgDuplex : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20383,
        IDC_FEED = 24940,
        IDC_EDGE = 24939,
        IDC_FACE = 24941,
        IDC_ORDER = 26619,
        IDC_ROTATION = 26518,
        IDC_SETUP = 26644,
        // Both sides by hand: the print dialog's manual duplex choice.
        IDC_MANUAL_DUPLEX = 26645,
    };

    CPrintDlgDuplex();
    ~CPrintDlgDuplex() override;

    // The printer the dialog shows now, by its device name; its record is
    // shown (none: no selection in any list).
    void SetPrinter(const CString& deviceName);
    const CString& GetPrinter() const { return m_strPrinter; }
    BOOL OnSetActive() override;
    // With manual duplex chosen the job prints both sides by hand.
    bool IsManualDuplexChosen() const;

    // The record shown; null when the printer has none.
    CManualDuplexPrinterSettings* GetRecord() const { return m_pRecord; }
    QComboBox* GetList(UINT id) const;

    // Runs the setup wizard for the printer (the program's wizard unless a
    // test gives its own).
    using WizardRunner = std::function<bool(const CString& printerName, QWidget* parent)>;
    void SetWizardRunner(WizardRunner runner) { m_runWizard = std::move(runner); }

protected:
    BOOL OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowRecord();
    void OnListChanged();
    void OnSetUp();

    CString m_strPrinter;
    CManualDuplexPrinterSettings* m_pRecord = nullptr;
    QComboBox* m_pFeed = nullptr;
    QComboBox* m_pEdge = nullptr;
    QComboBox* m_pFace = nullptr;
    QComboBox* m_pOrder = nullptr;
    QComboBox* m_pRotation = nullptr;
    QPushButton* m_pSetUp = nullptr;
    QCheckBox* m_pManual = nullptr;
    WizardRunner m_runWizard;
    // The lists are being filled from the record, not changed by the user.
    bool m_bShowing = false;
};
