#pragma once

#include <QImage>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CAdvert;
class IStartupWizardHost;
class QComboBox;
class StartupWizardBitmapButton;

// The start page that File New shows: picture buttons for a new empty site,
// a site from a design template and a saved site, a toggle that stops the
// page from showing again, the list of workspace profiles and the
// learning-centre panel. A choice
// either closes the page with a site open (IDOK) or comes back to it.
class StartupWizardWeb : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20456,
        IDC_NEW_EMPTY = 26821,
        IDC_DESIGN_TEMPLATE = 26824,
        IDC_OPEN_SAVED = 26815,
        IDC_HOSTING = 26814,
        IDC_DONT_SHOW = 26811,
        IDC_PROFILES = 26834,
        IDC_LEARNING_CENTRE = 24044,
        // The session ended while the page was open.
        kEndSession = 31317
    };
    static constexpr int kWidth = 664;
    static constexpr int kHeight = 491;

    StartupWizardWeb(IStartupWizardHost& host, QWidget* parent = nullptr);
    ~StartupWizardWeb() override;

    QComboBox* GetProfileCombo() const { return m_pProfiles; }
    CAdvert* GetLearningCentre() const { return m_pAdvert; }
    StartupWizardBitmapButton* GetButton(UINT id) const;
    bool GetDontShowAgain() const { return m_bDontShowAgain; }
    bool IsBusy() const { return m_nBusy != 0; }

    // The handlers of the buttons (a click reaches them).
    void OnNewEmptySite();
    void OnDesignTemplate();
    void OnOpenSavedSite();
    void OnToggleDontShow();
    void OnProfileChanged();

    // Whether design templates are installed: the installation registry's
    // "StartupPageWizard" key holds a sub-key.
    static bool AreDesignTemplatesInstalled();
    // The wizard's own show and hide request (message 1280): queued, so it
    // takes effect in the loop of the dialog that runs next.
    void PostShow(bool show);
    // Ends the wizard with a choice made on a page it made way for.
    void EndChoice();

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FillProfileList();
    void RefreshToggle();
    void SetBusy(bool busy) { m_nBusy = busy ? 1 : 0; }

    IStartupWizardHost& m_host;
    QImage m_background;
    StartupWizardBitmapButton* m_pNewEmpty = nullptr;
    StartupWizardBitmapButton* m_pDesignTemplate = nullptr;
    StartupWizardBitmapButton* m_pOpenSaved = nullptr;
    StartupWizardBitmapButton* m_pHosting = nullptr;
    StartupWizardBitmapButton* m_pDontShow = nullptr;
    StartupWizardBitmapButton* m_pClose = nullptr;
    QComboBox* m_pProfiles = nullptr;
    CAdvert* m_pAdvert = nullptr;
    bool m_bDontShowAgain;
    int m_nBusy = 0;
};
