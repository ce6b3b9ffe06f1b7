#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUITooltipHelper.h"
#include "web/forms/WebFormObject.h"

class CPropertySheet;
class DornelDoc;
class EditWebFormCmd;
class HyperlinkTargetControls;
class Hyperlink;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Spread;
class WebOutputFile;

// The submission page of a form: how and where the form is sent, with its
// name, method, encoding, target and character set. Also the last page of
// the form wizard.
class WebFormActionDlg : public CPropertyPage, public VUITooltipHelper, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20731,
        IDC_NONE = 27441,
        IDC_EMAIL_TYPE = 27439,
        IDC_SCRIPT_TYPE = 27440,
        IDC_REMOTE_TYPE = 27445,
        IDC_SERVICE_TYPE = 27446,
        IDC_FORM_NAME = 27488,
        IDC_EMAIL = 27466,
        IDC_SELECT_SERVICE = 27528,
        IDC_LOCAL_SCRIPT = 27516,
        IDC_BROWSE = 27518,
        IDC_EMBED = 27519,
        IDC_EXPORT_OPTIONS = 27520,
        IDC_REMOTE = 27522,
        IDC_REDIRECT = 27512,
        IDC_SELECT_REDIRECT = 27511,
        IDC_GATEWAY = 27455,
        IDC_POST = 27506,
        IDC_GET = 27472,
        IDC_ENCODING = 27470,
        IDC_TARGET_TYPE = 27022,
        IDC_TARGET_NAME = 27019,
        IDC_CHARSET = 27456,
        IDS_INVALID_NAME = 6280,
        IDS_EMAIL_FILE_FIELD = 6739,
        IDS_EMAIL_MISSING = 6764,
        IDS_EMAIL_IMPLAUSIBLE = 6765,
        IDS_SCRIPT_MISSING = 6794,
        IDS_FILE_MISSING = 2469,
        IDS_REMOTE_MISSING = 6796,
        IDS_FILE_FIELD_METHOD = 6740,
        IDS_LOAD_FAILED = 2381,
        IDS_REMOTE_DEFAULT = 3110,
        IDS_LOSE_CHANGES = 4798,
        IDS_SCRIPT_FILES = 5378,
        IDS_SCRIPT_EXTENSIONS = 5379,
        IDS_IMPORT_EXPORT_SECTION = 4886,
        IDS_LAST_SCRIPT_TYPE = 4901,
        IDS_SCRIPT_IMPORT_DIR = 4959,
        IDS_EXPORT_TITLE = 6795,
    };

    // The wizard, when the page is its last one; null in the sheet.
    WebFormActionDlg(DornelDoc* document, Spread* spread, CPropertySheet* wizard);
    ~WebFormActionDlg() override;

    // Null only resets.
    void LoadFromForm(const WebFormObject* form);
    void SetHasFileField(bool hasFileField) { m_bHasFileField = hasFileField; }
    // Into the command, or straight into the form without one.
    void ApplyToForm(WebFormObject& form, EditWebFormCmd* command);

    WebFormSubmitType GetSubmitType() const { return m_SubmitType; }
    // The user's choice of submission, as a click on its picture.
    void ChooseType(WebFormSubmitType type);
    // The checks of OK; false keeps the page open.
    bool Validate();

    QLineEdit* GetNameEdit() const { return m_pName; }
    QComboBox* GetEmailCombo() const { return m_pEmail; }
    QComboBox* GetLocalScriptCombo() const { return m_pLocalScript; }
    QComboBox* GetRemoteCombo() const { return m_pRemote; }
    QComboBox* GetEncodingList() const { return m_pEncoding; }
    QRadioButton* GetPostButton() const { return m_pPost; }
    QRadioButton* GetGetButton() const { return m_pGet; }
    QCheckBox* GetGatewayBox() const { return m_pGateway; }
    QPushButton* GetExportOptionsButton() const { return m_pExportOptions; }
    QPushButton* GetSelectRedirectButton() const { return m_pSelectRedirect; }
    QLineEdit* GetRedirectEdit() const { return m_pRedirect; }
    const WebOutputFile& GetScriptOutputFile() const { return m_ScriptResource.GetOutputFile(); }

    // "&Browse...": a script file for the local script box.
    void OnBrowse();
    // "E&xport Options...": where the script file is published.
    void OnExportOptions();
    // "Se&lect...": the page the form service sends the visitor to.
    void OnSelectRedirect();
    // The form service's page picks the form's mail target.
    void OnSelectService();
    bool GetPost() const { return m_bPost; }
    const CString& GetEncoding() const { return m_strEncoding; }
    // Whether the form-service choice is offered at all.
    static bool IsServiceAllowed();

    BOOL OnSetActive() override;
    BOOL OnApply() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ResetFields();
    void UpdateControls();
    void ShowServiceIdentifier();
    // The web path of the script file, as the button's tip.
    void ShowExportPath();
    bool IsService() const { return m_SubmitType == WebFormSubmitType::WebResources && IsServiceAllowed(); }

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    CPropertySheet* m_pWizard;

    WebFormSubmitType m_SubmitType = WebFormSubmitType::None;
    CString m_strEmail;
    CString m_strRemoteUrl;
    CString m_strLocalScript;
    CString m_strServicePlain;
    CString m_strServiceCaptcha;
    bool m_bEmbed = true;
    bool m_bUseCaptchaGateway = false;
    int m_nCharset = 65001;
    ResourceOutputPair m_ScriptResource;
    CString m_strFormName;
    CString m_strEncoding;
    bool m_bPost = true;
    HyperlinkTarget m_Target;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
    bool m_bHasFileField = false;

    VUIBitmapRadioManager m_Types;
    QLineEdit* m_pName = nullptr;
    QLabel* m_pEmailLabel = nullptr;
    QComboBox* m_pEmail = nullptr;
    QPushButton* m_pSelectService = nullptr;
    QLabel* m_pLocalLabel = nullptr;
    QLabel* m_pLocalNotice = nullptr;
    QComboBox* m_pLocalScript = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QLabel* m_pRemoteLabel = nullptr;
    QComboBox* m_pRemote = nullptr;
    QLabel* m_pRedirectLabel = nullptr;
    QLineEdit* m_pRedirect = nullptr;
    QPushButton* m_pSelectRedirect = nullptr;
    QCheckBox* m_pGateway = nullptr;
    QRadioButton* m_pPost = nullptr;
    QRadioButton* m_pGet = nullptr;
    QComboBox* m_pEncoding = nullptr;
    QComboBox* m_pTargetType = nullptr;
    QComboBox* m_pTargetName = nullptr;
    QLabel* m_pCharsetLabel = nullptr;
    QComboBox* m_pCharset = nullptr;
    std::unique_ptr<HyperlinkTargetControls> m_pTargetControls;
};
