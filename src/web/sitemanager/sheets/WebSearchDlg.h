#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class Spread;
class WebPagePropertiesCmd;
class WebSitePropertiesCmd;

// "Search": the description, keywords and language codes search engines
// are given for a page (page form) or for every page of the site (site
// form).
class WebSearchDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20651,
        IDD_SITE = 20697,
        IDC_DESCRIPTION = 28460,
        IDC_KEYWORDS = 28461,
        IDC_INCLUDE_SITE_KEYWORDS = 28462,
        IDC_LANGUAGE = 28463,
    };

    // The site form reads the document's values and ignores the spread.
    WebSearchDlg(DornelDoc* document, bool siteForm, Spread* spread);

    bool IsSiteForm() const { return m_bSiteForm; }

    void OnOK() override;
    void Apply(Spread* spread, WebPagePropertiesCmd& command);
    void Apply(WebSitePropertiesCmd& command);

    QPlainTextEdit* GetDescriptionEdit() const { return m_pDescription; }
    QPlainTextEdit* GetKeywordsEdit() const { return m_pKeywords; }
    // Null in the site form.
    QCheckBox* GetIncludeBox() const { return m_pInclude; }
    QComboBox* GetLanguageCombo() const { return m_pLanguage; }

    // Commas and spaces at either end go; those between words stay.
    static CString TrimKeywords(const CString& keywords);

protected:
    BOOL OnInitDialog() override;

private:
    DornelDoc* m_pDocument;
    bool m_bSiteForm;
    CString m_strDescription;
    CString m_strKeywords;
    CString m_strLanguage;
    bool m_bInclude = true;

    QPlainTextEdit* m_pDescription = nullptr;
    QPlainTextEdit* m_pKeywords = nullptr;
    QCheckBox* m_pInclude = nullptr;
    QComboBox* m_pLanguage = nullptr;
};
