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

// "Search": the description, keywords and language codes search engines
// are given for the page.
class WebSearchDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20651,
        IDC_DESCRIPTION = 28460,
        IDC_KEYWORDS = 28461,
        IDC_INCLUDE_SITE_KEYWORDS = 28462,
        IDC_LANGUAGE = 28463,
    };

    WebSearchDlg(DornelDoc* document, Spread* spread);

    void OnOK() override;
    void Apply(Spread* spread, WebPagePropertiesCmd& command);

    QPlainTextEdit* GetDescriptionEdit() const { return m_pDescription; }
    QPlainTextEdit* GetKeywordsEdit() const { return m_pKeywords; }
    QCheckBox* GetIncludeBox() const { return m_pInclude; }
    QComboBox* GetLanguageCombo() const { return m_pLanguage; }

    // Commas and spaces at either end go; those between words stay.
    static CString TrimKeywords(const CString& keywords);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strDescription;
    CString m_strKeywords;
    CString m_strLanguage;
    bool m_bInclude = true;

    QPlainTextEdit* m_pDescription = nullptr;
    QPlainTextEdit* m_pKeywords = nullptr;
    QCheckBox* m_pInclude = nullptr;
    QComboBox* m_pLanguage = nullptr;
};
