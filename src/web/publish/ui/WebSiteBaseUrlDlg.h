#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QLabel;
class QLineEdit;
class QPushButton;

// "Site Base URL": asks for the site's address under the caller's
// explanation; OK sets it as one undo step.
class WebSiteBaseUrlDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20690,
        IDC_PROMPT = 27413,
        IDC_URL = 27411,
        IDS_HTTP = 3110,
    };

    // The prompt's placeholders are filled before it is shown.
    WebSiteBaseUrlDlg(DornelDoc* document, const CString& prompt, QWidget* parent = nullptr);

    // An address as the site stores it: "http://" alone is none, a folder
    // address ends in '/', one without a scheme gets "http://", and the
    // result is canonical.
    static CString NormaliseUrl(const CString& url);

    QLineEdit* GetUrlEdit() const { return m_pUrl; }
    const CString& GetPrompt() const { return m_strPrompt; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // An address is there: neither empty nor the bare "http://".
    bool HasAddress() const;

    DornelDoc* m_pDocument;
    CString m_strPrompt;
    QLineEdit* m_pUrl;
    QPushButton* m_pOK;
};
