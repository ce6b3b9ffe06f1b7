#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"

class DornelDoc;
class ECommWizIntlStartDlg;
class ECommWizMalsDlg;
class ECommWizPaypalDlg;
class ECommWizRomanDlg;
class ECommWizStartDlg;

// The site's shopping-cart provider and its account, chosen in five pages.
// Only Finish changes the site, as one undoable step; the other providers'
// settings stay as they were.
class ECommConfigWizard : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 2111,
        HelpTopic = 315,
    };

    ECommConfigWizard(DornelDoc* document, QWidget* parent = nullptr);
    ~ECommConfigWizard() override;

    INT_PTR DoModal() override;
    // Runs the wizard on the document without a parent window.
    static INT_PTR RunECommConfigWizard(DornelDoc* document);
    // The install-wide "EcommConfigType": not 0 makes the wizard PayPal only.
    static int GetConfigType();

    DornelDoc* GetDocument() const { return m_pDocument; }
    bool IsPaypalOnly() const { return m_bPaypalOnly; }
    ECommWizStartDlg& GetStartPage() const { return *m_pStart; }
    ECommWizIntlStartDlg& GetIntlStartPage() const { return *m_pIntlStart; }
    ECommWizPaypalDlg& GetPaypalPage() const { return *m_pPaypal; }
    ECommWizRomanDlg& GetRomanPage() const { return *m_pRoman; }
    ECommWizMalsDlg& GetMalsPage() const { return *m_pMals; }

protected:
    void OnHelp() override;

private:
    void FillPages();
    void ApplyChoice();

    DornelDoc* m_pDocument;
    bool m_bPaypalOnly = false;
    std::unique_ptr<ECommWizStartDlg> m_pStart;
    std::unique_ptr<ECommWizIntlStartDlg> m_pIntlStart;
    std::unique_ptr<ECommWizPaypalDlg> m_pPaypal;
    std::unique_ptr<ECommWizRomanDlg> m_pRoman;
    std::unique_ptr<ECommWizMalsDlg> m_pMals;
};
