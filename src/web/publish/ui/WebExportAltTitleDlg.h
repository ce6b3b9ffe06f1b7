/*
 * Declares the property page for an object's TITLE and ALT texts, which holds both the values it
 * was opened with and the controls that edit them. The controls are made when the page
 * initialises, not in the constructor.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "web/publish/ui/WebObjectBasePage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The TITLE text (a tooltip) and the ALT text of an object's picture, or
// the default ALT text the export makes.
class WebExportAltTitleDlg : public WebObjectBasePage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20545,
        IDC_TITLE = 27330,
        IDC_USE_DEFAULT = 27331,
        IDC_ALT = 27321,
    };

    WebExportAltTitleDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                         const WebExportInfo* settings);
    ~WebExportAltTitleDlg() override;

    // Sets changed to true when it writes something and otherwise leaves it alone, so an earlier
    // true is kept.
    void Apply(WebExportInfo& settings, bool& changed) override;

    // Valid from construction on, unlike the control getters below, which return null until
    // OnInitDialog has run.
    const CString& GetDefaultAltText() const { return m_strDefaultAlt; }
    QLineEdit* GetTitleEdit() const { return m_pTitle; }
    QLineEdit* GetAltEdit() const { return m_pAlt; }
    QCheckBox* GetUseDefaultCheck() const { return m_pUseDefault; }
    QLabel* GetAltLabel() const { return m_pAltLabel; }

protected:
    BOOL OnInitDialog() override;
    void OnPageEnabled() override;

private:
    void UpdateControls();
    void OnUseDefault();

    CString m_strDefaultAlt;
    // The values as loaded, against which Apply detects changes.
    CString m_strTitle;
    CString m_strAlt;
    bool m_bUseDefault = true;
    QLabel* m_pTitleLabel = nullptr;
    QLineEdit* m_pTitle = nullptr;
    QLabel* m_pAltLabel = nullptr;
    QCheckBox* m_pUseDefault = nullptr;
    QLineEdit* m_pAlt = nullptr;
};
