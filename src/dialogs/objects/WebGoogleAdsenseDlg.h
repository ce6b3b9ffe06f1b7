#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class GoogleAdsenseObject;
class QPlainTextEdit;
class QPushButton;

// "Embed your Google Adsense advertisement": takes the code snippet the
// user's advertising account generates, checks that it looks like one, and
// makes the advertisement object that carries it, as entered.
class WebGoogleAdsenseDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20555,
        IDC_CODE = 25071,
        IDC_PASTE = 25073,
        IDC_SIGN_UP = 27789,
        IDC_HELP = 9,
        IDS_NO_BROWSER = 1437,
        IDS_SIGN_UP_ADDRESS = 7022,
        IDS_NO_CODE = 7023,
        IDS_NOT_A_SNIPPET = 7024,
        HelpTopic = 342,
    };

    // The object edited, or none for a new one.
    explicit WebGoogleAdsenseDlg(const GoogleAdsenseObject* object, QWidget* parent = nullptr);

    // After IDOK: a new object (a copy of the edited one) holding the code;
    // the caller owns it.
    GoogleAdsenseObject* CreateObject() const;
    const CString& GetCode() const { return m_strCode; }
    // Lower-cased and without white space, the text holds every part a
    // generated snippet has.
    static bool LooksLikeSnippet(const CString& code);

    QPlainTextEdit* GetCodeEdit() const { return m_pCode; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSignUp();
    void OnPaste();
    void SelectCode();

    const GoogleAdsenseObject* m_pObject;
    CString m_strCode;
    QPlainTextEdit* m_pCode;
};
